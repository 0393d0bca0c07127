#include "BenchScripts.h"
#include "document/ScriptFile.h"
#include "files/EditorWindow.h"
#include "ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 100'000;

class NoQuestions : public EditorQuestions {
public:
    std::optional<QString> AskOpenPath(const QString&) override {
        return openPath.isEmpty() ? std::nullopt : std::optional(openPath);
    }
    std::optional<QString> AskSavePath(const QString&, const QString&) override {
        return std::nullopt;
    }
    bool AskYesNo(const QString&) override { return false; }
    void ShowError(const QString& message) override { qFatal("%s", qPrintable(message)); }
    QString openPath;
};

// A window holding a script (100k lines of the bench mix unless given), with Reverse Script on
// its menu.
class WindowFixture {
public:
    explicit WindowFixture(const QString& script = BenchText(Lines))
        : main(dir.filePath(QStringLiteral("s.reg")), &questions) {
        main.show();
        main.SetOpenState(true);
        main.SetScript(ScriptText(script));
        box = main.findChild<QPlainTextEdit*>(QStringLiteral("MemScript"));
        reverse = main.findChild<QAction*>(QStringLiteral("ReverseScript1"));
        open = main.findChild<QAction*>(QStringLiteral("Open1"));
        save = main.findChild<QAction*>(QStringLiteral("Save1"));
        Settle();
    }
    // Writes a script file of that many lines, the one File > Open is then given.
    void OfferFileToOpen(int lines) {
        questions.openPath = dir.filePath(QStringLiteral("big.vlk"));
        TextEncoding encoding = TextEncoding::Utf8;
        ComposeFileText(QStringLiteral("big"), BenchText(lines), questions.openPath, encoding);
    }
    // What the event loop does between two commands of the user: layout and painting.
    static void Settle() { QCoreApplication::processEvents(); }
    QTemporaryDir dir;
    NoQuestions questions;
    TFrmMain main;
    QPlainTextEdit* box;
    QAction* reverse;
    QAction* open;
    QAction* save;
};

// What the window's figures are weighed against, in one run: Qt's own box taking the script's
// text in one step, until it is drawn.
void SetPlainText(benchmark::State& state) {
    WindowFixture window(QString{});
    const QString text =
        BenchText(int(state.range(0))).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (auto _ : state) {
        window.box->setPlainText(text);
        WindowFixture::Settle();
    }
}

// The floor of a tool in the box: Qt's own box replacing all it holds by the reversed text as one
// edit that can be undone, until it is drawn.
void ReplaceInOneEdit(benchmark::State& state) {
    QStringList lines = BenchLines(int(state.range(0)));
    const QString text = lines.join(QChar::ParagraphSeparator);
    std::reverse(lines.begin(), lines.end());
    const QString reversed = lines.join(QChar::ParagraphSeparator);
    WindowFixture window(QString{});
    window.box->setPlainText(text);
    bool forth = true;
    for (auto _ : state) {
        QTextCursor cursor(window.box->document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(forth ? reversed : text);
        cursor.endEditBlock();
        WindowFixture::Settle();
        forth = !forth;
    }
}

// File > Open of a script file of that many lines, until it is drawn.
void OpenFile(benchmark::State& state) {
    WindowFixture window(QString{});
    window.OfferFileToOpen(int(state.range(0)));
    for (auto _ : state) {
        window.open->trigger();
        WindowFixture::Settle();
    }
}

// Tools > Reverse Script, then File > Save, on the script just opened, until it is drawn.
void ReverseAndSave(benchmark::State& state) {
    WindowFixture window(QString{});
    window.OfferFileToOpen(int(state.range(0)));
    window.open->trigger();
    WindowFixture::Settle();
    for (auto _ : state) {
        window.reverse->trigger();
        window.save->trigger();
        WindowFixture::Settle();
    }
}

#define GOAL_SIZES ->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)
BENCHMARK(SetPlainText) GOAL_SIZES;
BENCHMARK(ReplaceInOneEdit) GOAL_SIZES;
BENCHMARK(OpenFile) GOAL_SIZES;
BENCHMARK(ReverseAndSave) GOAL_SIZES;

// The widget's floor: filling the window's own script box with the same text in one step.
void SetPlainText100k(benchmark::State& state) {
    WindowFixture window;
    const QString text = BenchLines(Lines).join(QLatin1Char('\n'));
    for (auto _ : state) {
        window.box->setPlainText(text);
        state.PauseTiming();
        WindowFixture::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(SetPlainText100k)->Unit(benchmark::kMillisecond);

// Reverse Script from its menu item, through the real window and meter.
void ReverseThroughWindow100k(benchmark::State& state) {
    WindowFixture window;
    for (auto _ : state) {
        window.reverse->trigger();
        state.PauseTiming();
        WindowFixture::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(ReverseThroughWindow100k)->Unit(benchmark::kMillisecond);

// After Reverse Script on 1M lines: every line kept, so the report marks them all (1), against
// none kept (0), lines of the same length.
QString OneMillion(bool kept) {
    return (kept ? QStringLiteral("put wx\r\n") : QStringLiteral("move n\r\n")).repeated(1'000'000);
}

void ScrollAPageAfterReverse1M(benchmark::State& state) {
    WindowFixture window(OneMillion(state.range(0)));
    window.reverse->trigger();
    WindowFixture::Settle();
    QScrollBar* bar = window.box->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep());
        WindowFixture::Settle();
        window.box->viewport()->repaint();
    }
}
BENCHMARK(ScrollAPageAfterReverse1M)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void TypeACharacterAfterReverse1M(benchmark::State& state) {
    WindowFixture window(OneMillion(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        window.reverse->trigger();
        WindowFixture::Settle();
        state.ResumeTiming();
        window.box->textCursor().insertText(QStringLiteral("x"));
        WindowFixture::Settle();
        window.box->viewport()->repaint();
    }
}
BENCHMARK(TypeACharacterAfterReverse1M)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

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
