// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScriptBox.h"
#include "EventCount.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

// The script box against the plain text box it stands in for: the same keys do the same, and
// Scintilla's own extras do nothing.
class ScriptBoxTest : public QObject {
    Q_OBJECT

private slots:
    void keysDoWhatThePlainBoxDoes_data();
    void keysDoWhatThePlainBoxDoes();
    void zoomIsNoPartOfTheBox();
    void typingPastTheRightEdgeScrollsTenCharactersOn();
    void aLongTextsBarIsDrawnAgainOnlyWhenItsHandleMoves();
    void dragsWithModifiersSelectTextNotRectangles();
    void oneNotificationForEveryChange();
    void aToolIsOneUndoStepThatKeepsEveryCharacter();
    void aWholeTextStepKeepsTheCaretsLineAndColumn_data();
    void aWholeTextStepKeepsTheCaretsLineAndColumn();
    void aCaretMovedAwayStartsANewUndoStep_data();
    void aCaretMovedAwayStartsANewUndoStep();
    void aKeyTypesEveryCharacterItCarries();
    void aDropFromAnotherProgramLeavesTheCaretDrawnWhereItIs();
    void onlyCrAndLfBreakALine();
    void aCopiedLineComesBackAsOneLine_data();
    void aCopiedLineComesBackAsOneLine();
    void contextMenuOffersThePlainBoxItems();
    void screenReaderOffsetsCountUtf16UnitsAndOneABreak();
};

namespace {

// Where a widget has been painted since this was made.
class PaintedRegion : public QObject {
public:
    // The region belongs to the caller, who may empty it between steps to start afresh. It has to
    // outlive this object, which holds a reference to it.
    PaintedRegion(QWidget* watched, QRegion& painted) : painted_(painted) {
        watched->installEventFilter(this);
    }

protected:
    // Adds up the parts asked to be drawn, not the whole widget, which is what lets a test tell a
    // partial paint from a full one. False lets the paint go on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion& painted_;
};

// Offsets count a break as one character: "ab cd" is 0 to 4 with its break at 5, "ef gh" is 6 to
// 10 with its break at 11, and "ij" is 12 and 13.
const QString Start = QStringLiteral("ab cd\nef gh\nij");

// The text, caret and selection of a box after keys, in the plain box's terms.
struct Outcome {
    QString text;
    int caret;
    QString selected;
    // QCOMPARE needs this to compare two outcomes, field by field.
    bool operator==(const Outcome&) const = default;
};

// QCOMPARE finds this by the type of its argument and prints it when a comparison fails. The
// string is allocated by QTest::toString() and freed by the test library.
char* toString(const Outcome& outcome) {
    return QTest::toString(QStringLiteral("\"%1\" caret %2 selected \"%3\"")
                               .arg(outcome.text)
                               .arg(outcome.caret)
                               .arg(outcome.selected));
}

void Press(QWidget* box, const QStringList& keys) {
    for (const QString& key : keys) {
        // A text such as "Ctrl+Shift+Left" is read into a sequence, of which the first combination
        // is taken and split into its key and modifiers.
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(box, combination.key(), combination.keyboardModifiers());
    }
}

Outcome PlainBoxAfter(const QStringList& keys, int caret) {
    QPlainTextEdit box;
    // Without wrapping, Up, Down, Home and End go by the lines of the text, whatever the box's
    // width.
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setPlainText(Start);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(caret);
    box.setTextCursor(cursor);
    Press(&box, keys);
    // QTextCursor gives a break in the selection as U+2029, so it is turned into the line feed
    // that the script box's side uses.
    return {box.toPlainText(), box.textCursor().position(),
            box.textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')};
}

Outcome ScriptBoxAfter(const QStringList& keys, int caret) {
    ScriptBox box(nullptr);
    box.SetScript(ScriptText(QString(Start).replace(u'\n', QStringLiteral("\r\n"))));
    box.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ulong(box.PositionAt(caret)));
    Press(&box, keys);
    return {box.Script().Runs().join(u'\n'), box.OffsetAt(box.Caret()), box.selectedText()};
}

} // namespace

void ScriptBoxTest::keysDoWhatThePlainBoxDoes_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("changesNothing");
    const struct {
        const char* name;
        QStringList keys;
        int caret;
        bool changesNothing; // a binding of Scintilla's own that a plain box does not have
    } rows[] = {
        {"left", {"Left"}, 7, false},
        {"right", {"Right"}, 7, false},
        {"word left", {"Ctrl+Left"}, 7, false},
        {"word right", {"Ctrl+Right"}, 7, false},
        {"home", {"Home"}, 8, false},
        {"end", {"End"}, 7, false},
        {"start of text", {"Ctrl+Home"}, 8, false},
        {"end of text", {"Ctrl+End"}, 2, false},
#ifndef _WIN32
        // Up lands by the column's place in the plain box's proportional face, which Qt's
        // FreeType engine on Windows rounds to whole pixels, there a tie between two columns.
        {"up", {"Up"}, 8, false},
#endif
        {"down", {"Down"}, 1, false},
        {"select to end of line", {"Shift+End"}, 7, false},
        {"select a word back", {"Ctrl+Shift+Left"}, 10, false},
        {"select down", {"Shift+Down"}, 1, false},
        {"select all", {"Ctrl+A"}, 3, false},
        {"backspace", {"Backspace"}, 7, false},
        {"shift backspace", {"Shift+Backspace"}, 7, false},
        {"backspace a break", {"Backspace"}, 6, false},
        {"delete", {"Del"}, 7, false},
        {"delete a break", {"Del"}, 5, false},
        {"delete a word back", {"Ctrl+Backspace"}, 8, false},
        {"delete a word on", {"Ctrl+Del"}, 6, false},
        {"delete the selection", {"Shift+Right", "Shift+Right", "Del"}, 6, false},
        {"tab", {"Tab"}, 2, false},
        {"tab over a selection of lines", {"Shift+Down", "Tab"}, 1, false},
        {"enter", {"Return"}, 2, false},
        {"shift enter", {"Shift+Return"}, 2, false},
        {"cut and paste", {"Shift+End", "Ctrl+X", "Ctrl+End", "Ctrl+V"}, 7, false},
        {"undo what was typed", {"X", "Y", "Ctrl+Z"}, 2, false},
        {"undo stops at an enter", {"X", "Return", "Y", "Ctrl+Z"}, 2, false},
        {"undo then redo", {"X", "Ctrl+Z", "Ctrl+Shift+Z"}, 2, false},
        {"undo the enter too", {"X", "Return", "Y", "Ctrl+Z", "Ctrl+Z"}, 2, false},
        {"duplicate line", {"Ctrl+Shift+D"}, 7, true},
        {"cut line", {"Ctrl+L"}, 7, true},
        {"delete line", {"Ctrl+Shift+L"}, 7, true},
        {"swap lines", {"Ctrl+T"}, 7, true},
        {"lower case", {"Shift+End", "Ctrl+U"}, 7, true},
        {"upper case", {"Shift+End", "Ctrl+Shift+U"}, 7, true},
        {"move a paragraph", {"Ctrl+Shift+Down"}, 7, true},
        {"rectangle down", {"Alt+Shift+Down", "X"}, 7, false},
        {"overtype", {"Insert", "X"}, 7, false},
        {"escape", {"Esc"}, 7, true},
        {"shift tab", {"Shift+Tab"}, 7, false},
        {"back tab", {"Backtab"}, 7, true},
        {"ctrl enter", {"Ctrl+Return"}, 7, false},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.keys << row.caret << row.changesNothing;
}

void ScriptBoxTest::keysDoWhatThePlainBoxDoes() {
    QFETCH(QStringList, keys);
    QFETCH(int, caret);
    QFETCH(bool, changesNothing);
    // Cleared before either box runs, so that a paste in the script box cannot succeed with what
    // the plain box cut.
    QApplication::clipboard()->clear();
    const Outcome plain = PlainBoxAfter(keys, caret);
    QApplication::clipboard()->clear();
    const Outcome script = ScriptBoxAfter(keys, caret);
    // The one row in which the boxes differ. With the caret at 7 the break falls between "e" and
    // "f", while the plain box is not asked.
    if (keys.last() == QLatin1String("Ctrl+Return")) {
        // The script box takes every Enter as a line break, as it always did.
        QCOMPARE(script.text, QStringLiteral("ab cd\ne\nf gh\nij"));
        return;
    }
    QCOMPARE(script, plain);
    // Agreement alone would also hold if both boxes had changed the text alike, so these rows are
    // compared with the starting text too.
    if (changesNothing)
        QCOMPARE(script.text, Start);
}

void ScriptBoxTest::zoomIsNoPartOfTheBox() {
    ScriptBox box(nullptr);
    box.SetScript(ScriptText(QStringLiteral("move n")));
    Press(&box, {"Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+/"});
    // 120 is one notch of a common mouse wheel. The event goes to the viewport, the part of a
    // scrolling widget that gets wheel events.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.viewport(), &wheel);
    QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETZOOM), 0L);
    // The zoom keys must not end up as typed characters either.
    QCOMPARE(box.Script().Text(), QStringLiteral("move n"));
}

// As in a plain edit box, and so that the whole box is drawn again once in ten keys rather than
// at every key; at a larger size too.
void ScriptBoxTest::typingPastTheRightEdgeScrollsTenCharactersOn() {
    ScriptBox box(nullptr);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (const int zoom : {0, 6}) {
        box.SendScintilla(QsciScintillaBase::SCI_SETZOOM, ulong(zoom));
        box.SetScript(ScriptText(QStringLiteral("move n")));
        box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        const long width =
            box.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, uintptr_t(0), "0000000000");
        QList<long> offsets{0};
        for (int key = 0; key < 200; ++key) {
            QTest::keyClick(&box, Qt::Key_0);
            const long offset = box.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
            if (offset != offsets.last())
                offsets << offset;
        }
        QVERIFY2(offsets.size() > 3, qPrintable(QString::number(offsets.size())));
        // Within the rounding of a third of it.
        for (qsizetype k = 1; k < offsets.size(); ++k)
            QVERIFY2(offsets[k] - offsets[k - 1] <= width &&
                         offsets[k] - offsets[k - 1] >= width - 2,
                     qPrintable(
                         QStringLiteral("%1 for %2").arg(offsets[k] - offsets[k - 1]).arg(width)));
    }
}

void ScriptBoxTest::aLongTextsBarIsDrawnAgainOnlyWhenItsHandleMoves() {
    ScriptBox box(nullptr);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // With this many lines in a bar no more than 200 pixels high, five lines move the handle by
    // about a hundredth of a pixel.
    QStringList lines(100'000, QStringLiteral("move n"));
    box.SetScript(ScriptText::FromRuns(lines));
    box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QScrollBar* bar = box.verticalScrollBar();
    const int end = bar->value();
    // Lets the paints still due from setting the text and going to its end pass before the
    // counting starts.
    QTest::qWait(50);
    const EventCount paints(bar, QEvent::Paint);
    // Each new line scrolls the text a line on: far less than a pixel of the handle.
    for (int key = 0; key < 5; ++key)
        QTest::keyClick(&box, Qt::Key_Return);
    // Paints are queued, so they need time to arrive before their absence means anything.
    QTest::qWait(50);
    // The bar did take in the new lines; it is only the drawing that was spared.
    QCOMPARE(bar->value(), end + 5);
    QCOMPARE(paints.count, 0);
    // A handle moved a little is drawn again where it was and where it is, not the bar's length.
    const auto handle = [bar] {
        // The option is filled by hand from the bar's public values, because the bar's own
        // function for it is protected. The style then says where it would draw the handle.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                            QStyle::SC_ScrollBarSlider, bar);
    };
    QRegion painted;
    const PaintedRegion watch(bar, painted);
    // Off its end, where the style may draw the arrow otherwise, the bar is drawn whole.
    bar->setValue(bar->maximum() / 2);
    QTRY_COMPARE(painted, QRegion(bar->rect()));
    // Takes in paints that are still queued, so that the region emptied next gathers only what the
    // following move causes.
    QCoreApplication::processEvents();
    painted = {};
    const QRect before = handle();
    // A fifth of the range upwards, from the middle, keeps both handles clear of the bar's ends.
    bar->setValue(bar->value() - bar->maximum() / 5);
    const QRect after = handle();
    // Makes sure that the test can tell the two cases apart: the handles must not overlap, and the
    // stretch from one to the other with its margins must stay under half of the bar. Otherwise a
    // full repaint might pass for a partial one.
    QVERIFY(after.bottom() < before.top() &&
            before.bottom() - after.top() + 2 * bar->width() < bar->height() / 2);
    QTRY_VERIFY(!painted.isEmpty());
    const auto within = [](const QRegion& part, const QRegion& whole) {
        return (part - whole).isEmpty();
    };
    // With a margin as wide as the bar, for what the style draws around the handle.
    const int margin = bar->width();
    // The upper limit: nothing is drawn beyond the stretch that holds both handles and the margin.
    QVERIFY(within(painted, before.united(after).adjusted(-margin, -margin, margin, margin)));
    // The lower limit: the old place has to be drawn again too, or the handle would be seen twice.
    QVERIFY(within(before, painted) && within(after, painted));
    // Moved by hand to its start, the bar still scrolls the text, and shows where, arrows and all.
    painted = {};
    bar->setValue(0);
    // Sparing paints must not cut the bar off from the text it scrolls.
    QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0L);
    QTRY_COMPARE(painted, QRegion(bar->rect()));
}

void ScriptBoxTest::dragsWithModifiersSelectTextNotRectangles() {
    ScriptBox box(nullptr);
    box.resize(400, 300);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.SetScript(ScriptText(QString(Start).replace(u'\n', QStringLiteral("\r\n"))));
    // Gives the place of a character in the viewport. The 3 pixels added go below the top edge of
    // the line, so that the point is well inside it.
    auto pointAt = [&box](long position) {
        return QPoint(
            int(box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)),
            int(box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) + 3);
    };
    // Scintilla has readings of its own for such drags, a rectangle or a further selection; with
    // all three keys the box has to make one plain selection.
    for (Qt::KeyboardModifier chord : {Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier}) {
        QTest::mousePress(box.viewport(), Qt::LeftButton, chord, pointAt(1));
        // Built by hand because QTest::mouseMove() takes no modifiers. For a move the changed
        // button is none, and the left one is given as held down.
        QMouseEvent move(QEvent::MouseMove, pointAt(10), box.viewport()->mapToGlobal(pointAt(10)),
                         Qt::NoButton, Qt::LeftButton, chord);
        QApplication::sendEvent(box.viewport(), &move);
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, chord, pointAt(10));
        QVERIFY(!box.SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE));
        QCOMPARE(box.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);
        // From position 1 to 10 are nine characters, the break among them as a single one: the box
        // keeps a line feed inside, though the script was given with CR LF.
        QCOMPARE(box.selectedText(), QStringLiteral("b cd\nef g"));
    }
}

void ScriptBoxTest::oneNotificationForEveryChange() {
    ScriptBox box(nullptr);
    QSignalSpy changed(&box, &ScriptBox::Changed);
    // Setting the text counts as one change, however many steps the box takes inside.
    box.SetScript(ScriptText(QStringLiteral("move n\r\nput w")));
    QCOMPARE(changed.count(), 1);
    box.ReplaceScript(ScriptText(QStringLiteral("put w\r\nmove s")));
    QCOMPARE(changed.count(), 2);
    // Three keys that each alter the text, so 2 becomes 5. Left, after them, moves only the caret
    // and adds nothing.
    Press(&box, {"X", "Y", "Return"});
    QCOMPARE(changed.count(), 5);
    Press(&box, {"Left"});
    QCOMPARE(changed.count(), 5);
    Press(&box, {"Ctrl+Z"});
    QCOMPARE(changed.count(), 6);
    // A change made by a call rather than an event is told once the event loop turns.
    box.SendScintilla(QsciScintillaBase::SCI_UNDO);
    // Still 6 straight after the call; the next line lets the event loop turn and the count reach
    // 7.
    QCOMPARE(changed.count(), 6);
    QTRY_COMPARE(changed.count(), 7);
    QCOMPARE(box.LineCount(), 2);
}

void ScriptBoxTest::aToolIsOneUndoStepThatKeepsEveryCharacter() {
    ScriptBox box(nullptr);
    // Characters that a text box may swap or treat as its own: a no-break space, Unicode's other
    // line and paragraph breaks, two noncharacters that Qt's text documents use as frame marks,
    // and an emoji that takes two UTF-16 units.
    const QString odd = QStringLiteral("move n \u00A0\u0085\u2028\u2029\uFDD0\uFDD1\U0001F600");
    box.SetScript(ScriptText(odd + QStringLiteral("\r\nput w")));
    // SetScript() starts a new history, so a freshly loaded script has nothing to undo.
    // ReplaceScript(), next, adds a step to it.
    QVERIFY(!box.isUndoAvailable());
    box.ReplaceScript(ScriptText(QStringLiteral("put w\r\n") + odd + QStringLiteral("\r\n")));
    QCOMPARE(box.Script().Text(), QStringLiteral("put w\r\n") + odd + QStringLiteral("\r\n"));
    // The text ends in a break, and the empty run after it does not count as a line.
    QCOMPARE(box.LineCount(), 2);
    box.undo();
    QCOMPARE(box.Script().Text(), odd + QStringLiteral("\r\nput w"));
    // Nothing is left after a single undo, so taking out the old text and putting in the new were
    // one step.
    QVERIFY(!box.isUndoAvailable());
    box.redo();
    QCOMPARE(box.Script().Text(), QStringLiteral("put w\r\n") + odd + QStringLiteral("\r\n"));
}

void ScriptBoxTest::aWholeTextStepKeepsTheCaretsLineAndColumn_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("line"); // from 0, where the caret stands before
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnAfter"); // on the same line after, as far as it reaches
    const QString ups = QStringList(50, QStringLiteral("move go up")).join(QStringLiteral("\r\n"));
    const QString downs =
        QStringList(50, QStringLiteral("move go down")).join(QStringLiteral("\r\n"));
    QTest::newRow("lines grown above the caret") << ups << downs << 39 << 4 << 4;
    QTest::newRow("a line shorter than the column") << downs << ups << 20 << 12 << 10;
    QTest::newRow("a tab and a character outside the BMP")
        << QStringLiteral("abc\r\n\tb\U0001F600c") << QStringLiteral("xyz\r\n\U0001F600\tbcd") << 1
        << 10 << 10;
}

// As a tool, its Undo and its Redo do: the caret on its line and column, and the panel told of
// the caret at once, as it stands.
void ScriptBoxTest::aWholeTextStepKeepsTheCaretsLineAndColumn() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, columnAfter);
    ScriptBox box(nullptr);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy told(&box, &PlainTextBox::CaretPlaced);
    const auto place = [&box] {
        const qsizetype at = box.Caret();
        return std::pair(int(box.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(at))),
                         box.CaretColumn());
    };
    const auto toldPlace = [&told, &box] {
        QCoreApplication::processEvents();
        const QList<QVariant> last = told.last();
        int toldLine = 0, index = 0;
        box.getCursorPosition(&toldLine, &index);
        return std::pair(last[0].toInt(), last[1].toInt()) == std::pair(toldLine, index);
    };
    box.SetScript(ScriptText(before));
    box.SendScintilla(
        QsciScintillaBase::SCI_GOTOPOS,
        box.SendScintilla(QsciScintillaBase::SCI_FINDCOLUMN, ulong(line), long(column)));
    QCOMPARE(place(), std::pair(line, column));
    box.ReplaceScript(ScriptText(after), ScriptBox::Step::Tool);
    QCOMPARE(place(), std::pair(line, columnAfter));
    QVERIFY(toldPlace());
    // Undone and redone from where the caret went meanwhile.
    box.setCursorPosition(0, 2);
    box.undo();
    QCOMPARE(box.Script().Text(), before);
    QCOMPARE(place(), std::pair(0, 2));
    QVERIFY(toldPlace());
    box.redo();
    QCOMPARE(box.Script().Text(), after);
    QCOMPARE(place(), std::pair(0, 2));
    QVERIFY(toldPlace());
    box.setCursorPosition(line, columnAfter);
    // Fewer lines than the caret's line: the caret goes to the last.
    box.ReplaceScript(ScriptText(QStringLiteral("look")));
    QCOMPARE(place(), std::pair(0, std::min(columnAfter, 4)));
}

void ScriptBoxTest::aCaretMovedAwayStartsANewUndoStep_data() {
    QTest::addColumn<QStringList>("keys"); // "jump" puts the caret at the start of line 1
    QTest::addColumn<QString>("undone");   // the text after one undo
    QTest::newRow("two backspaces with a jump between")
        << QStringList{"End", "Backspace", "jump", "Backspace"} << QStringLiteral("a\ncd");
    QTest::newRow("typing on where the last key left it")
        << QStringList{"X", "Y", "Z"} << QStringLiteral("ab\ncd");
    QTest::newRow("typing after a click elsewhere")
        << QStringList{"jump", "X", "Left", "Right", "Y"} << QStringLiteral("ab\nxcd");
}

// As in gedit: a deletion next to the last one joins its step only when the caret stayed.
void ScriptBoxTest::aCaretMovedAwayStartsANewUndoStep() {
    QFETCH(QStringList, keys);
    QFETCH(QString, undone);
    ScriptBox box(nullptr);
    box.SetScript(ScriptText(QStringLiteral("ab\r\ncd")));
    for (const QString& key : keys) {
        if (key == QLatin1String("jump"))
            box.GoToLine(1);
        else
            Press(&box, {key});
    }
    box.undo();
    QCOMPARE(box.Script().Runs().join(u'\n'), undone);
}

// A key that carries a character outside the BMP types it, as a plain box and the comment box
// do; so does one that carries more than one.
void ScriptBoxTest::aKeyTypesEveryCharacterItCarries() {
    ScriptBox box(nullptr);
    QLineEdit plain;
    box.SetScript(ScriptText());
    for (const QString& text : {QStringLiteral("\U0001F600"),
                                QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("\u00E9")}) {
        for (QWidget* target : std::initializer_list<QWidget*>{&box, &plain}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(target, &press);
        }
    }
    QCOMPARE(box.Script().Text(), plain.text());
    QCOMPARE(plain.text(), QStringLiteral("\U0001F600\U0001F44D\U0001F3FD\u00E9"));
    // Each key its own step of typing, undone as the plain box undoes it.
    box.undo();
    plain.undo();
    QCOMPARE(box.Script().Text(), plain.text());
}

// Scintilla draws the caret and its line's band where a drag would drop while it is over the
// box; after text dropped from another program they are drawn where the caret is.
void ScriptBoxTest::aDropFromAnotherProgramLeavesTheCaretDrawnWhereItIs() {
    ScriptBox box(nullptr);
    box.resize(400, 300);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.SetScript(ScriptText(QStringLiteral("move n\r\nput w\r\nlook\r\nmove s\r\nput e")));
    box.setCaretLineVisible(true);
    const QColor band(255, 0, 0);
    box.setCaretLineBackgroundColor(band);
    const auto middleOf = [&box](int line) {
        const long start = box.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line));
        return QPoint(
            int(box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, start)) + 2,
            int(box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start)) +
                int(box.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL)) / 2);
    };
    // The lines drawn on the band, by a pixel right of their text.
    const auto banded = [&] {
        const QImage drawn = box.viewport()->grab().toImage();
        QList<int> lines;
        for (int line = 0; line < 5; ++line)
            if (drawn.pixelColor(box.viewport()->width() - 5, middleOf(line).y()) == band)
                lines << line;
        return lines;
    };
    QCOMPARE(banded(), QList<int>{0});
    QMimeData text;
    text.setText(QStringLiteral("open door "));
    const QPoint at = middleOf(1);
    QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
    QCOMPARE(box.Script().Runs().at(1), QStringLiteral("open door put w"));
    int line = 0, index = 0;
    box.getCursorPosition(&line, &index);
    QCOMPARE(banded(), QList<int>{line});
    box.setCursorPosition(3, 0);
    QCOMPARE(banded(), QList<int>{3});
}

void ScriptBoxTest::onlyCrAndLfBreakALine() {
    ScriptBox box(nullptr);
    box.SetScript(ScriptText(QStringLiteral("a\u2028b\u2029c\u0085d\uFDD0e\uFDD1f")));
    QCOMPARE(box.LineCount(), 1);
    // A leading U+FEFF is a character of the first line, not a mark of the box's encoding.
    box.SetScript(ScriptText(QStringLiteral("\uFEFFmove n\r\n")));
    QCOMPARE(box.Script().Runs(), QStringList({QStringLiteral("\uFEFFmove n"), QString()}));
    QCOMPARE(box.LineCount(), 1);
    // Pasted breaks of every kind become the box's own; a separator stays inside its line.
    box.SetScript(ScriptText());
    QApplication::clipboard()->setText(QStringLiteral("1\r2\n3\r\n4\u20285\u20296"));
    box.paste();
    QCOMPARE(box.Script().Text(), QStringLiteral("1\r\n2\r\n3\r\n4\u20285\u20296"));
    QCOMPARE(box.text(), QStringLiteral("1\n2\n3\n4\u20285\u20296"));
}

void ScriptBoxTest::aCopiedLineComesBackAsOneLine_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b");
    QTest::newRow("next line") << QStringLiteral("a\u0085b");
}

void ScriptBoxTest::aCopiedLineComesBackAsOneLine() {
    QFETCH(QString, line);
    ScriptBox box(nullptr);
    box.SetScript(ScriptText(line));
    box.selectAll();
    box.copy();
    // Pasted over itself, and into an empty box.
    box.paste();
    QCOMPARE(box.Script().Runs(), QStringList{line});
    QCOMPARE(box.LineCount(), 1);
    box.SetScript(ScriptText());
    box.paste();
    QCOMPARE(box.Script().Runs(), QStringList{line});
    QCOMPARE(box.LineCount(), 1);
}

void ScriptBoxTest::contextMenuOffersThePlainBoxItems() {
    ScriptBox box(nullptr);
    // The menu is handed to the caller, who has to delete it.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().remove(u'&');
    QCOMPARE(items, QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
}

void ScriptBoxTest::screenReaderOffsetsCountUtf16UnitsAndOneABreak() {
    ScriptBox box(nullptr);
    // In the reader's count "m" is 0, "é" 1, the break 2, the emoji 3 and 4, "x" 5, the next break
    // 6, and "put w" runs from 7 to 11, so the whole is 12 long.
    box.SetScript(ScriptText(QStringLiteral("m\u00E9\r\n\U0001F600x\r\nput w")));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    const QString whole = QStringLiteral("m\u00E9\n\U0001F600x\nput w");
    QCOMPARE(text->characterCount(), whole.size());
    QCOMPARE(text->text(0, text->characterCount()), whole);
    // Three units but two characters: the emoji fills 3 and 4, and the end, 6, is not included.
    QCOMPARE(text->text(3, 6), QStringLiteral("\U0001F600x"));
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("\U0001F600x\n"));
    // The line around "x" starts at the emoji and takes its own break along, so it ends at 7,
    // where the next line begins.
    QCOMPARE(std::pair(start, end), std::pair(3, 7));
    QCOMPARE(text->textAfterOffset(5, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("put w"));
    QCOMPARE(text->textAtOffset(11, QAccessible::WordBoundary, &start, &end), QStringLiteral("w"));
    // Either half of a surrogate pair stands for the whole character.
    for (int half : {3, 4})
        QCOMPARE(text->textAtOffset(half, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("\U0001F600"));
    // Offset 5 is just after the emoji. The caret goes there in the reader's count, and the box's
    // own position is in UTF-8 bytes.
    text->setCursorPosition(5);
    QCOMPARE(text->cursorPosition(), 5);
    QCOMPARE(box.Caret(), 8); // m, é in two bytes, the break, the emoji in four
    // The first argument is the number of the selection, of which there is one. 7 to 12 is the
    // last line, up to the end of the text.
    text->setSelection(0, 7, 12);
    QCOMPARE(box.selectedText(), QStringLiteral("put w"));
    QCOMPARE(text->selectionCount(), 1);
}

QTEST_MAIN(ScriptBoxTest)
#include "ScriptBoxTest.moc"
