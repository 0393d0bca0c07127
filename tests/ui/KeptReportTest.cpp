// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeEditor.h"
#include "TempFolder.h"
#include "TypedEdits.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <cmath>

// After Reverse Script the window names and marks the lines that still point the old way.
class KeptReportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesAndMarksTheKeptLines();
    void theReportFollowsTheEdits_data();
    void theReportFollowsTheEdits();
    void undoTakesTheReportAwayWithTheTool();
    void nothingKeptShowsNothing();
    void theTooltipListsTheFirstTwentyAndTheMarksFollowTheView();
    void marksAndTextStayReadableInADarkStyle();

private:
    void Open(const QByteArray& bytes);
    void Reverse() { main->findChild<QAction*>(QStringLiteral("ReverseScript1"))->trigger(); }
    QLabel* Panel2() const { return main->findChild<QLabel*>(QStringLiteral("sBarPanel2")); }
    ScriptBox* Script() const { return main->findChild<ScriptBox*>(QStringLiteral("MemScript")); }
    // The lines on screen drawn with the mark's background, as the box paints them.
    std::vector<int> Marked() const {
        ScriptBox* box = Script();
        const QImage shown = box->viewport()->grab().toImage();
        const long height = box->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL);
        std::vector<int> marked;
        for (int line = 0; line < box->lines(); ++line) {
            const long start = box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
            const long y =
                box->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start) +
                height / 2;
            if (y < 0 || y >= shown.height())
                continue;
            if (shown.pixelColor(shown.width() - 3, int(y)) == ScriptDecorations::KeptColour)
                marked.push_back(line);
        }
        return marked;
    }

    TempFolder* folder = nullptr;
    ScriptedQuestions* questions = nullptr;
    TFrmMain* main = nullptr;
};

void KeptReportTest::init() {
    folder = new TempFolder;
    questions = new ScriptedQuestions;
    main = new TFrmMain(folder->Path(QStringLiteral("s.reg")), questions);
    main->show();
}

void KeptReportTest::cleanup() {
    delete main;
    delete questions;
    delete folder;
}

void KeptReportTest::Open(const QByteArray& bytes) {
    const QString path = folder->Path(QStringLiteral("a.vlk"));
    WriteBytes(path, bytes);
    questions->answers.push_back(path);
    main->Open1Click();
}

void KeptReportTest::namesAndMarksTheKeptLines() {
    Open("#c\r\nmove n\r\nput w\r\nlook\r\nmove s");
    Reverse();
    QCOMPARE(main->Script().Text(), QStringLiteral("move n\r\nlook\r\nput w\r\nmove s\r\n"));
    QCOMPARE(Panel2()->text(), QStringLiteral("Kept: 2"));
    QCOMPARE(Panel2()->toolTip(),
             Qt::convertFromPlainText(QStringLiteral("2: look\n3: put w"), Qt::WhiteSpaceNoWrap));
    QCOMPARE(Marked(), std::vector<int>({1, 2}));
    // The marks are no part of the text: saving writes the script alone.
    main->Save1Click();
    QCOMPARE(ReadBytes(folder->Path(QStringLiteral("a.vlk"))),
             QByteArray("#c\r\nmove n\r\nlook\r\nput w\r\nmove s\r\n"));
    QCOMPARE(Panel2()->text(), QStringLiteral("Kept: 2"));
}

void KeptReportTest::theReportFollowsTheEdits_data() {
    // Each edit: "at LINE COLUMN" puts the caret, "type TEXT" types, "back" is Backspace,
    // "enter" is Return, "undo" is Ctrl+Z.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<std::vector<int>>("marked"); // the lines left, from 0
    QTest::addColumn<QString>("listed");
    QTest::newRow("typed on a line that was turned round")
        << QStringList{"at 0 6", "type x"} << std::vector<int>{1, 2} << "2: look\n3: put w";
    QTest::newRow("a line inserted above") << QStringList{"at 0 0", "type move e", "enter"}
                                           << std::vector<int>{2, 3} << "3: look\n4: put w";
    QTest::newRow("a kept line fixed")
        << QStringList{"at 2 5", "back", "type e"} << std::vector<int>{1} << "2: look";
    QTest::newRow("the fix undone") << QStringList{"at 2 5", "back", "type e", "undo", "undo"}
                                    << std::vector<int>{1, 2} << "2: look\n3: put w";
    QTest::newRow("the last kept line fixed")
        << QStringList{"at 1 4", "type !", "at 2 5", "type !"} << std::vector<int>{} << QString();
    QTest::newRow("the last fix undone")
        << QStringList{"at 1 4", "type !", "at 2 5", "type !", "undo"} << std::vector<int>{2}
        << "3: put w";
}

void KeptReportTest::theReportFollowsTheEdits() {
    QFETCH(QStringList, edits);
    QFETCH(std::vector<int>, marked);
    QFETCH(QString, listed);
    Open("#c\r\nmove n\r\nput w\r\nlook\r\nmove s");
    Reverse();
    ScriptBox* box = Script();
    box->setFocus();
    TypeEdits(box, edits);
    QCoreApplication::processEvents();
    QCOMPARE(Marked(), marked);
    QCOMPARE(Panel2()->text(),
             marked.empty() ? QString() : QStringLiteral("Kept: %1").arg(marked.size()));
    QCOMPARE(Panel2()->toolTip(),
             listed.isEmpty() ? QString() : Qt::convertFromPlainText(listed, Qt::WhiteSpaceNoWrap));
    // Next Kept Line goes round what is left, from the top.
    auto* next = main->findChild<QAction*>(QStringLiteral("NextKeptLine1"));
    QCOMPARE(next->isEnabled(), !marked.empty());
    if (marked.empty())
        return;
    box->setCursorPosition(0, 0);
    std::vector<int> visited;
    for (size_t k = 0; k <= marked.size(); ++k) {
        next->trigger();
        int line = -1, index = -1;
        box->getCursorPosition(&line, &index);
        visited.push_back(line);
    }
    std::vector<int> expected = marked;
    expected.push_back(marked.front());
    QCOMPARE(visited, expected);
}

void KeptReportTest::undoTakesTheReportAwayWithTheTool() {
    Open("#c\r\nopen door\r\nmove n");
    Reverse();
    QCOMPARE(Panel2()->text(), QStringLiteral("Kept: 1"));
    Script()->setFocus();
    QTest::keyClick(Script(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(main->Script().Text(), QStringLiteral("open door\r\nmove n"));
    QCOMPARE(Panel2()->text(), QString());
    QVERIFY(Marked().empty());
}

void KeptReportTest::nothingKeptShowsNothing() {
    Open("#c\r\nmove n\r\n\r\nmove sneak e");
    Reverse();
    QCOMPARE(Panel2()->text(), QString());
    QCOMPARE(Panel2()->toolTip(), QString());
    QVERIFY(Marked().empty());
}

void KeptReportTest::theTooltipListsTheFirstTwentyAndTheMarksFollowTheView() {
    QByteArray bytes = "#c\r\n";
    for (int k = 0; k < 1000; ++k)
        bytes += "put w\r\n";
    Open(bytes);
    Reverse();
    QCOMPARE(Panel2()->text(), QStringLiteral("Kept: 1000"));
    QStringList listed;
    for (int k = 1; k <= 20; ++k)
        listed << QStringLiteral("%1: put w").arg(k);
    listed << QStringLiteral("and 980 more");
    QCOMPARE(Panel2()->toolTip(),
             Qt::convertFromPlainText(listed.join(QLatin1Char('\n')), Qt::WhiteSpaceNoWrap));
    const std::vector<int> first = Marked();
    QVERIFY(!first.empty());
    QCOMPARE(first.front(), 0);
    Script()->setFirstVisibleLine(500);
    const std::vector<int> scrolled = Marked();
    QVERIFY(!scrolled.empty());
    QVERIFY(scrolled.front() >= 490);
}

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void KeptReportTest::marksAndTextStayReadableInADarkStyle() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    QApplication::setPalette(dark);
    Open("#c\r\nput w\r\nmove n");
    Reverse();
    QApplication::processEvents();
    const QImage shown = Script()->viewport()->grab().toImage();
    // Scintilla gives colours as blue, green, red.
    const long bgr = Script()->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 0UL);
    QApplication::setPalette(light);
    QCOMPARE(QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF)),
             QColor(238, 238, 236));
    const QColor mark = ScriptDecorations::KeptBackground(dark);
    QCOMPARE(shown.pixelColor(shown.width() - 3, 24), mark); // the second line, "put w"
    QVERIFY(mark != ScriptDecorations::KeptColour);
    QVERIFY(Contrast(mark, QColor(238, 238, 236)) >= 4.5);
    QVERIFY(Contrast(QColor(45, 45, 45), QColor(238, 238, 236)) >= 4.5);
    // Back in the light style the marks are the light yellow again, under black text.
    QCOMPARE(ScriptDecorations::KeptBackground(light), ScriptDecorations::KeptColour);
}

QTEST_MAIN(KeptReportTest)
#include "KeptReportTest.moc"
