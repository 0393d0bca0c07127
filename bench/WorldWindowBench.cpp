// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchScripts.h"
#include "document/ScriptFile.h"
#include "files/EditorWindow.h"
#include "files/SettingValues.h"
#include "files/WorldChoices.h"
#include "platform/RegistryKey.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"
#include "ui/WorldCheck.h"
#include "ui/WorldMapPart.h"
#include "world/WorldWalk.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <optional>

// A key typed into a long script checked against a world map (a grid on which every step of it
// exists, or the way a client recorded as it was walked), against the same key without one.
namespace {

const QTemporaryDir stateHome;
const bool stateHomeSet = qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.path()));

class NoQuestions : public EditorQuestions {
public:
    std::optional<QString> AskOpenPath(const QString&) override { return path; }
    std::optional<QString> AskSavePath(const QString&, const QString&) override {
        return std::nullopt;
    }
    Answer AskYesNoCancel(const QString&) override { return Answer::No; }
    Answer AskYesNo(const QString&) override { return Answer::No; }
    Answer AskYesCancel(const QString&) override { return Answer::Cancel; }
    Answer AskRecover(const QString&) override { return Answer::Cancel; }
    void ShowError(const QString& message, const QString&) override {
        qFatal("%s", qPrintable(message));
    }
    void Tell(const QString& message) override { qFatal("%s", qPrintable(message)); }
    QString path;
};

// A map on which the bench script never fails: a grid of rooms that wraps round at its edges,
// each with the eight compass exits to its neighbours and stairs up and down to itself.
QByteArray TorusMap(int side) {
    QByteArray text = "C " + QByteArray::number(side * side + 1) + "\n\n";
    const struct {
        const char* name;
        int bits, dx, dy;
    } ways[] = {{"n", 1, 0, -1},  {"e", 2, 1, 0},  {"s", 4, 0, 1},    {"w", 8, -1, 0},
                {"ne", 3, 1, -1}, {"se", 6, 1, 1}, {"sw", 12, -1, 1}, {"nw", 9, -1, -1},
                {"u", 16, 0, 0},  {"d", 32, 0, 0}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int room = y * side + x + 1;
            text += "R {" + QByteArray::number(room) + "} {0} {} {Room " +
                    QByteArray::number(room) + "} { } {} {Grid} {} {} {} {1.000} {}\n";
            for (const auto& way : ways) {
                const int to = ((y + way.dy + side) % side) * side + (x + way.dx + side) % side + 1;
                text += "E {" + QByteArray::number(to) + "} {" + way.name + "} {" + way.name +
                        "} {" + QByteArray::number(way.bits) + "} {0} {} {1.000}\n";
            }
        }
    return text;
}

// A map as a client records it while the script is walked: a room after each step, with that
// step's exit alone, so that a walk that leaves the script's own way soon fails.
QByteArray RecordedMap(const QStringList& lines) {
    QByteArray text = "C " + QByteArray::number(lines.size() + 2) + "\n\n";
    int room = 1;
    text += "R {1} {0} {} {Start} { } {} {Way} {} {} {} {1.000} {}\n";
    for (const QString& line : lines) {
        const LineMove move = MoveOfLine(line);
        if (move.kind != LineMove::Kind::Compass)
            continue;
        text += "E {" + QByteArray::number(room + 1) + "} {" +
                CompassWord(move.compass).toLatin1() + "} {} {" + QByteArray::number(move.compass) +
                "} {0} {} {1.000}\n";
        ++room;
        text += "R {" + QByteArray::number(room) + "} {0} {} {Step " + QByteArray::number(room) +
                "} { } {} {Way} {} {} {} {1.000} {}\n";
    }
    return text;
}

// No world map, the grid, or the recorded way.
enum class World { None, Grid, Recorded };

struct Window {
    explicit Window(int lines, World world) {
        const QString script = dir.filePath(QStringLiteral("big.vlk"));
        TextEncoding encoding = TextEncoding::Utf8;
        ComposeFileText(QStringLiteral("big"), BenchText(lines), script, encoding);
        if (world != World::None) {
            const QString map = dir.filePath(QStringLiteral("world.tt"));
            QFile file(map);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(world == World::Grid ? TorusMap(300) : RecordedMap(BenchLines(lines))) <
                    0)
                qFatal("cannot write the map");
            file.close();
            SettingValues settings;
            KeepWorldChoice(settings, {script, map, 1});
            RegistryKey key(dir.filePath(QStringLiteral("s.reg")));
            settings.Write(key);
        }
        questions.path = script;
        main.emplace(dir.filePath(QStringLiteral("s.reg")), &questions);
        main->show();
        main->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
        QCoreApplication::processEvents();
        box = main->findChild<ScriptBox*>(QStringLiteral("MemScript"));
        box->setFocus();
        const auto* part = main->findChild<WorldMapPart*>(QStringLiteral("WorldMapPart"));
        while (part->Check().Pending())
            QCoreApplication::processEvents();
        const bool checked = world != World::None;
        if (part->Check().Checking() != checked || (checked && part->Check().FailedLine() >= 0))
            qFatal("the world map is not checked as it should be");
    }
    QTemporaryDir dir;
    NoQuestions questions;
    std::optional<TFrmMain> main;
    ScriptBox* box = nullptr;
};

// A key typed, then taken back, at the end of the script or on its first line: there it moves
// every room after it, so that the whole walk after it is walked again.
void TypeAKeyWithWorldMap(benchmark::State& state) {
    Window window(int(state.range(0)), World(state.range(1)));
    QTest::keyClick(window.box, state.range(2) == 0 ? Qt::Key_End : Qt::Key_Home,
                    Qt::ControlModifier);
    if (state.range(2) != 0)
        QTest::keyClick(window.box, Qt::Key_End);
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        QTest::keyClick(window.box, typed ? Qt::Key_X : Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
}

// Return typed and taken back in the middle of the script: every later line is moved in memory.
void TypeReturnWithWorldMap(benchmark::State& state) {
    Window window(int(state.range(0)), World(state.range(1)));
    window.box->GoToLine(int(state.range(0) / 2));
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        QTest::keyClick(window.box, typed ? Qt::Key_Return : Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
}

constexpr int Million = 1'000'000;

} // namespace

BENCHMARK(TypeAKeyWithWorldMap)
    ->ArgsProduct({{Million}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"lines", "world", "first"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TypeReturnWithWorldMap)
    ->ArgsProduct({{Million}, {0, 1, 2}})
    ->ArgNames({"lines", "world"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
