// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchScripts.h"
#include "document/LineCapacity.h"
#include "document/ScriptFile.h"
#include "files/EditorWindow.h"
#include "ui/Main.h"
#include "ui/MapPane.h"
#include "ui/ScriptBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <malloc.h>

// The window's goals, each weighed against the command line's Reverse Script as a whole process on
// the same file, in one run: File > Open, Reverse Script + Save, Undo of the tool, and a key typed
// into a long script.
namespace {

// The journals of the windows' unsaved edits go to a folder of the run's own, not the user's.
const QTemporaryDir stateHome;
const bool stateHomeSet = qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.path()));

class NoQuestions : public EditorQuestions {
public:
    std::optional<QString> AskOpenPath(const QString&) override {
        return openPath.isEmpty() ? std::nullopt : std::optional(openPath);
    }
    std::optional<QString> AskSavePath(const QString&, const QString&) override {
        return std::nullopt;
    }
    Answer AskYesNoCancel(const QString&) override { return Answer::No; }
    Answer AskYesNo(const QString&) override { return Answer::No; }
    Answer AskYesCancel(const QString&) override { return Answer::Cancel; }
    Answer AskRecover(const QString&) override { return Answer::Cancel; }
    void ShowError(const QString& message, const QString&) override {
        if (!errorsExpected)
            qFatal("%s", qPrintable(message));
        errors << message;
    }
    void Tell(const QString& message) override { qFatal("%s", qPrintable(message)); }
    QString openPath;
    bool errorsExpected = false;
    QStringList errors;
};

// A shown window with a script file of that many lines of the bench mix offered to File > Open.
class WindowFixture {
public:
    explicit WindowFixture(int lines) : WindowFixture(std::make_shared<QTemporaryDir>()) {
        TextEncoding encoding = TextEncoding::Utf8;
        ComposeFileText(QStringLiteral("big"), BenchText(lines), questions.openPath, encoding);
    }
    // A new window offered the file another one wrote.
    WindowFixture(std::shared_ptr<QTemporaryDir> folder, const QString& path = {})
        : dir(std::move(folder)), main(dir->filePath(QStringLiteral("s.reg")), &questions) {
        main.show();
        questions.openPath = path.isEmpty() ? dir->filePath(QStringLiteral("big.vlk")) : path;
        box = main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
        reverse = main.findChild<QAction*>(QStringLiteral("ReverseScript1"));
        open = main.findChild<QAction*>(QStringLiteral("Open1"));
        save = main.findChild<QAction*>(QStringLiteral("Save1"));
        Settle();
    }
    // View > Show Commands, which a window without settings starts with.
    void ShowCommands(bool shown) {
        QAction* item = main.findChild<QAction*>(QStringLiteral("ShowCommands1"));
        if (item->isChecked() != shown)
            item->trigger();
    }
    // View > Map, shown once its first reading is drawn.
    void ShowMap() {
        main.findChild<QAction*>(QStringLiteral("Map1"))->trigger();
        WaitForMap();
    }
    void WaitForMap() {
        while (main.Map()->Busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    void Open() {
        open->trigger();
        Settle();
        box->setFocus();
    }
    // What the event loop does between two commands of the user: layout and painting.
    static void Settle() { QCoreApplication::processEvents(); }
    std::shared_ptr<QTemporaryDir> dir;
    NoQuestions questions;
    TFrmMain main;
    ScriptBox* box;
    QAction* reverse;
    QAction* open;
    QAction* save;
};

// The most memory the process held from the last Reset on, as the system counts it (VmHWM), and
// how much more that is than it held at the Reset (VmRSS then), in MiB: told as counters of the
// bench beside its time.
class PeakMemory {
public:
    PeakMemory() { Reset(); }
    void Reset() {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        held_ = Field("VmRSS:");
    }
    // The largest peak and growth over the runs measured.
    void Measure() {
        const double peak = Field("VmHWM:");
        peak_ = std::max(peak_, peak);
        grown_ = std::max(grown_, peak - held_);
    }
    void Tell(benchmark::State& state) const {
        state.counters["peak_MiB"] = peak_;
        state.counters["grown_MiB"] = grown_;
    }

private:
    static double Field(const char* name) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(name))
                return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').front().toDouble() /
                       1024;
        return 0;
    }
    double held_ = 0;
    double peak_ = 0;
    double grown_ = 0;
};

// What the window's figures are weighed against: `--apply reverse` from start to exit.
void ApplyReverseProcess(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.vlk"));
    TextEncoding encoding = TextEncoding::Utf8;
    ComposeFileText(QStringLiteral("big"), BenchText(int(state.range(0))), path, encoding);
    const QStringList arguments = {QStringLiteral("--apply"), QStringLiteral("reverse"), path,
                                   QStringLiteral("--output"), dir.filePath(QStringLiteral("o"))};
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(VELKAR_PROGRAM), arguments);
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            state.SkipWithError("the command line failed");
    }
}

// File > Open of the script file, until it is drawn: the first file a new window opens, its memory
// fresh from the system as in a program just started, rather than what the last run let go of;
// with View > Show Commands (range 1 = 1) or without.
void OpenFile(benchmark::State& state) {
    const bool commands = state.range(1) == 1;
    auto window = std::make_unique<WindowFixture>(int(state.range(0)));
    window->ShowCommands(commands);
    malloc_trim(0);
    PeakMemory peak;
    for (auto _ : state) {
        window->Open();
        state.PauseTiming();
        const std::shared_ptr<QTemporaryDir> dir = window->dir;
        window.reset();
        malloc_trim(0);
        window = std::make_unique<WindowFixture>(dir);
        window->ShowCommands(commands);
        state.ResumeTiming();
    }
    peak.Measure();
    peak.Tell(state);
}

// Tools > Reverse Script alone, from its menu item through the meter, until it is drawn; with
// View > Map shown (range 1 = 1), whose drawing follows on a worker thread, or without.
void ReverseThroughWindow(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    if (state.range(1) == 1)
        window.ShowMap();
    malloc_trim(0);
    PeakMemory peak;
    for (auto _ : state) {
        window.reverse->trigger();
        WindowFixture::Settle();
    }
    peak.Measure();
    peak.Tell(state);
}

// Tools > Reverse Script, then File > Save, on the script just opened, until it is drawn.
void ReverseAndSave(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    for (auto _ : state) {
        window.reverse->trigger();
        window.save->trigger();
        WindowFixture::Settle();
    }
}

// File > Save right after Reverse Script, until it is drawn.
void SaveAfterReverse(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    PeakMemory peak;
    for (auto _ : state) {
        state.PauseTiming();
        window.reverse->trigger();
        WindowFixture::Settle();
        malloc_trim(0);
        peak.Reset();
        state.ResumeTiming();
        window.save->trigger();
        WindowFixture::Settle();
        peak.Measure();
    }
    peak.Tell(state);
}

// Ctrl+Z right after Reverse Script, until it is drawn; with View > Map shown (range 1 = 1) or
// without.
void UndoATool(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    if (state.range(1) == 1)
        window.ShowMap();
    PeakMemory peak;
    for (auto _ : state) {
        state.PauseTiming();
        window.reverse->trigger();
        WindowFixture::Settle();
        malloc_trim(0);
        peak.Reset();
        state.ResumeTiming();
        QTest::keyClick(window.box, Qt::Key_Z, Qt::ControlModifier);
        WindowFixture::Settle();
        peak.Measure();
    }
    peak.Tell(state);
}

// Tools > Reverse Script and its Undo with the caret far down the script, until each is drawn: the
// caret kept on its line and column, and the view, weighed against the same from its first line.
void ReverseAndUndoWithTheCaretFarDown(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    window.box->setCursorPosition(int(state.range(0)) * 9 / 10, 4);
    for (auto _ : state) {
        window.reverse->trigger();
        WindowFixture::Settle();
        QTest::keyClick(window.box, Qt::Key_Z, Qt::ControlModifier);
        WindowFixture::Settle();
    }
}

// A key typed at the end (0) or the start (1) of the script, until it is drawn; with a screen
// reader's view of the box (range 2 = 1) or without, with View > Show Commands (range 3 = 1) or
// without.
void TypeAKey(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.ShowCommands(state.range(3) == 1);
    window.Open();
    const bool reader = state.range(2) == 1;
    if (reader) {
        QAccessible::setActive(true);
        QAccessible::queryAccessibleInterface(window.box)->textInterface()->characterCount();
    }
    QTest::keyClick(window.box, state.range(1) == 0 ? Qt::Key_End : Qt::Key_Home,
                    Qt::ControlModifier);
    for (auto _ : state) {
        QTest::keyClick(window.box, Qt::Key_X);
        WindowFixture::Settle();
    }
    QAccessible::setActive(false);
}

// A script file whose script's second line has that many bytes, of movement commands.
QString LongLineFile(const QTemporaryDir& dir, qsizetype length) {
    const QString path = dir.filePath(QStringLiteral("long.vlk"));
    QByteArray line = QByteArrayLiteral("move n ").repeated(length / 7 + 1);
    line.truncate(length);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#long\r\nmove n\r\n" + line) < 0)
        qFatal("%s", qPrintable(file.errorString()));
    return path;
}

// A key typed at the end of a long line, until it is drawn: Down and End to it, then the key;
// up to the longest line the window opens.
void TypeAKeyOnALongLine(benchmark::State& state) {
    auto dir = std::make_shared<QTemporaryDir>();
    const QString path = LongLineFile(*dir, state.range(0));
    WindowFixture window(dir, path);
    window.Open();
    QTest::keyClick(window.box, Qt::Key_Down);
    QTest::keyClick(window.box, Qt::Key_End);
    WindowFixture::Settle();
    for (auto _ : state) {
        QTest::keyClick(window.box, Qt::Key_X);
        WindowFixture::Settle();
        // The line kept at its length, as the box refuses a key past the longest line it holds.
        state.PauseTiming();
        QTest::keyClick(window.box, Qt::Key_Backspace);
        WindowFixture::Settle();
        state.ResumeTiming();
    }
}

// File > Open of a file with a line longer than the box holds, until it is refused.
void RefuseALongLine(benchmark::State& state) {
    auto dir = std::make_shared<QTemporaryDir>();
    const QString path = LongLineFile(*dir, state.range(0));
    WindowFixture window(dir, path);
    window.questions.errorsExpected = true;
    for (auto _ : state)
        window.Open();
    if (window.questions.errors.size() != qsizetype(state.iterations()))
        state.SkipWithError("the file was not refused");
}

// A key typed at the end (0) or the start (1) of the script after Reverse Script, whose kept
// lines (three of every eight) follow it: a letter (range 2 = 0) or Return, which moves every
// kept line after it (1).
void TypeAKeyAfterReverse(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    window.reverse->trigger();
    WindowFixture::Settle();
    QTest::keyClick(window.box, state.range(1) == 0 ? Qt::Key_End : Qt::Key_Home,
                    Qt::ControlModifier);
    const Qt::Key key = state.range(2) == 0 ? Qt::Key_X : Qt::Key_Return;
    for (auto _ : state) {
        QTest::keyClick(window.box, key);
        WindowFixture::Settle();
    }
}

// A key typed at the end (0) or the start (1) of the script with the map shown, until it is
// drawn: the map follows once typing pauses, on a worker thread.
void TypeAKeyWithMap(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    window.ShowMap();
    QTest::keyClick(window.box, state.range(1) == 0 ? Qt::Key_End : Qt::Key_Home,
                    Qt::ControlModifier);
    for (auto _ : state) {
        QTest::keyClick(window.box, Qt::Key_X);
        WindowFixture::Settle();
    }
}

// View > Map (F9) on a script just opened, until the map is drawn.
void ShowTheMap(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    QAction* map = window.main.findChild<QAction*>(QStringLiteral("Map1"));
    for (auto _ : state) {
        window.ShowMap();
        // Hidden, the pane lets go of the lines at the next key, and reads them afresh when shown.
        state.PauseTiming();
        map->trigger();
        WindowFixture::Settle();
        QTest::keyClick(window.box, Qt::Key_X);
        WindowFixture::Settle();
        state.ResumeTiming();
    }
}

// From a key typed with the map shown to the new map drawn, the pause before reading it left out:
// a key that makes the last line a step, or makes it no step again.
void MapFollowsAKey(benchmark::State& state) {
    WindowFixture window(int(state.range(0)));
    window.Open();
    window.ShowMap();
    QTest::keyClick(window.box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(window.box, Qt::Key_Return);
    QTest::keyClicks(window.box, QStringLiteral("move "));
    bool step = false;
    for (auto _ : state) {
        step = !step;
        QTest::keyClick(window.box, step ? Qt::Key_N : Qt::Key_Backspace);
        window.main.Map()->Refresh();
        window.WaitForMap();
    }
}

constexpr int Million = 1'000'000;

BENCHMARK(ApplyReverseProcess)->Arg(Million)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFile)
    ->Args({Million, 0})
    ->Args({Million, 1})
    ->Args({10 * Million, 0})
    ->Args({10 * Million, 1})
    ->ArgNames({"lines", "commands"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReverseThroughWindow)
    ->ArgsProduct({{Million}, {0, 1}})
    ->Args({10 * Million, 0})
    ->ArgNames({"lines", "map"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReverseAndSave)->Arg(Million)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAfterReverse)->Arg(Million)->Arg(10 * Million)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoATool)
    ->ArgsProduct({{Million}, {0, 1}})
    ->Args({10 * Million, 0})
    ->ArgNames({"lines", "map"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReverseAndUndoWithTheCaretFarDown)->Arg(Million)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeAKey)
    ->ArgsProduct({{Million}, {0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"lines", "at_start", "reader", "commands"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeAKeyOnALongLine)
    ->Arg(1 << 10)
    ->Arg(LineCapacity - 1)
    ->ArgName("bytes")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RefuseALongLine)
    ->Arg(LineCapacity + 1)
    ->Arg(16 << 20)
    ->Arg(100 << 20)
    ->ArgName("bytes")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TypeAKeyAfterReverse)
    ->ArgsProduct({{Million}, {0, 1}, {0, 1}})
    ->ArgNames({"lines", "at_start", "return"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeAKeyWithMap)
    ->ArgsProduct({{Million}, {0, 1}})
    ->ArgNames({"lines", "at_start"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MapFollowsAKey)->Arg(Million)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowTheMap)->Arg(Million)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
