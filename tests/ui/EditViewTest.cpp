// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit and View menus: what each item acts on, when it can act, and what the View items
// leave in the settings store.
#include "ShownWindow.h"
#include "map/Contrast.h"
#include "tools/CommandKinds.h"
#include "ui/CommentBox.h"
#include "ui/DiskChangeBar.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <random>

// Drives real main windows through menu actions, keys, mouse and dialogs, then reads back the two
// boxes, the status bar and the store's file. A test typically builds a Window on a store path,
// opens bytes whose first line becomes the comment and the rest the script, focuses a box and
// triggers items by name. Qt Test runs the slots in this order on one object, so `folder` and its
// files pass from test to test. Two tests open a second window on the same store to see what the
// first one left. Results that may arrive through the event loop are awaited with the QTRY macros.
class EditViewTest : public QObject {
    Q_OBJECT

private:
    using Window = ShownWindow;
    // Lives as long as the test object, so a store or script file written by one test is still
    // there for the next. A test that depends on untouched settings needs another file name or has
    // to write the store itself.
    TempFolder folder;
    QString Store() const { return folder.Path(QStringLiteral("Script Velkar.reg")); }

    // Finds the box by its object name. findChild gives null for a name it does not find, and the
    // callers use the result at once, so the name here must match the one set in the window.
    static CommentBox* Comment(TFrmMain& main) {
        return main.findChild<CommentBox*>(QStringLiteral("MemComment"));
    }
    // Writes every script to the same path, so a later test replaces the file of an earlier one.
    void Open(Window& w, const QByteArray& bytes) {
        OpenBytes(w, folder.Path(QStringLiteral("s.vlk")), bytes);
        // Opening leaves the focus in the script box, but a window that the platform has not made
        // active cannot show that, hence the second half. A failed QVERIFY returns from this
        // helper alone: the calling test is marked as failed but runs on.
        QVERIFY(ScriptBoxOf(w.main)->hasFocus() || !w.main.isActiveWindow());
    }
    // Sets the find bar as a user would fill it in.
    static void Ask(TFrmMain& main, const QString& text, bool matchCase, bool wholeLine, bool wrap,
                    const QString& replacement = QString()) {
        // The widgets are set directly, so the bar need not be open. All five are set each time,
        // so nothing is left over from an earlier search; a call without a replacement empties
        // that field.
        main.findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(text);
        main.findChild<QLineEdit*>(QStringLiteral("ReplaceText"))->setText(replacement);
        main.findChild<QCheckBox*>(QStringLiteral("MatchCase"))->setChecked(matchCase);
        main.findChild<QCheckBox*>(QStringLiteral("WholeLine"))->setChecked(wholeLine);
        main.findChild<QCheckBox*>(QStringLiteral("WrapAround"))->setChecked(wrap);
    }
    // currentMessage() is the temporary message and is empty once that is gone, so read it
    // straight after the action that sets it.
    static QString Said(TFrmMain& main) {
        return main.findChild<QStatusBar*>(QStringLiteral("sBar"))->currentMessage();
    }
    // Counts from 0, as the editor does. Tests that compare with the numbers a user sees add 1.
    static int CaretLine(TFrmMain& main) {
        int line = 0, index = 0;
        ScriptBoxOf(main)->getCursorPosition(&line, &index);
        return line;
    }

private slots:
    void editItemsAreEnabledAsFarAsTheyCanAct();
    void editItemsActOnTheFocusedBox();
    void theEditMenuOpenedByItsKeyFollowsTheBoxThatHadTheFocus();
    void reloadIsOneUndoStepOfBothBoxes();
    void undoOfAToolIsTheBoxsOwn();
    void theViewStaysPutThroughGoToLineAndATool();
    void aToolKeepsTheCaretsLineAndThePanelFollowsIt();
    void tabLeavesTheCommentAndCtrlTabGoesFromBoxToBox();
    // Qt Test finds the rows for a test by the `_data` suffix, so the two names have to change
    // together.
    void findGoesFromMatchToMatch_data();
    void findGoesFromMatchToMatch();
    void replaceAllIsOneUndoStepAndReplaceGoesOn();
    void findOpensItsBarWithTheSelectionAndEscapeGoesBack();
    void goToLineAsksForANumberWithinTheScript_data();
    void goToLineAsksForANumberWithinTheScript();
    void keptLinesAreVisitedInTurnAndTheirPanelLeadsToTheFirst();
    void aTrailingSpaceShowsInTheKeptList();
    void showCommandsDrawsEachLineByItsKind();
    void eachLineOnScreenKeepsTheMarksOfItsKindThroughEdits();
    void viewItemsShowAndAreRemembered();
    // Seeds and reads the store's file, which Windows has not: the registry's own test stands
    // for it there.
#ifndef _WIN32
    void viewItemsOfAnotherTypeAreKept();
#endif
    void theBoxesZoomAndTakeTheChosenFont();
    void viewFontOpensOnTheFontInUseAndTheCommentKeepsItsItalics();
};

void EditViewTest::editItemsAreEnabledAsFarAsTheyCanAct() {
    // The clipboard is shared with other programs and tests. Text left in it would enable Paste
    // and upset the checks below.
    QGuiApplication::clipboard()->clear();
    Window w(Store());
    const char* editItems[] = {
        "Undo1",       "Redo1",      "Cut1",      "Copy1",         "Paste1",
        "DeleteText1", "SelectAll1", "GoToLine1", "NextKeptLine1", "PreviousKeptLine1"};
    for (const char* name : editItems)
        QVERIFY2(!MenuItem(w.main, name)->isEnabled(), name); // the closed state
    Open(w, "#c\r\nmove n\r\nput w\r\nmove s");
    // The items follow the focused box, so the focus is set here rather than left to chance.
    ScriptBoxOf(w.main)->setFocus();
    QVERIFY(MenuItem(w.main, "SelectAll1")->isEnabled());
    QVERIFY(MenuItem(w.main, "GoToLine1")->isEnabled());
    QVERIFY(!MenuItem(w.main, "Undo1")->isEnabled());
    QVERIFY(!MenuItem(w.main, "Copy1")->isEnabled());
    // Disabled because of the cleared clipboard, not because of the box: the same item comes on
    // after the Copy below.
    QVERIFY(!MenuItem(w.main, "Paste1")->isEnabled());
    QVERIFY(!MenuItem(w.main, "NextKeptLine1")->isEnabled());
    QTest::keyClicks(ScriptBoxOf(w.main), "x");
    QVERIFY(MenuItem(w.main, "Undo1")->isEnabled());
    // Columns 0 to 3 of the first line. Cut, Copy and Delete need a selection, which typing the
    // "x" did not leave.
    ScriptBoxOf(w.main)->setSelection(0, 0, 0, 3);
    QVERIFY(MenuItem(w.main, "Cut1")->isEnabled());
    QVERIFY(MenuItem(w.main, "Copy1")->isEnabled());
    QVERIFY(MenuItem(w.main, "DeleteText1")->isEnabled());
    MenuItem(w.main, "Copy1")->trigger();
    // Waits, as news of a clipboard change can come through the event loop.
    QTRY_VERIFY(MenuItem(w.main, "Paste1")->isEnabled());
    MenuItem(w.main, "ReverseScript1")->trigger();
    QVERIFY(MenuItem(w.main, "NextKeptLine1")->isEnabled()); // "put w" was kept
    // The tool is a new edit on top of the typed "x", so there is nothing to redo.
    QVERIFY(!MenuItem(w.main, "Redo1")->isEnabled());
    // The script has been changed, so closing it asks a question. The answer has to be queued
    // before the trigger, because the question comes up inside it.
    w.questions.answers.push_back(QStringLiteral("no"));
    MenuItem(w.main, "Close1")->trigger();
    QVERIFY(!ScriptBoxOf(w.main)->isEnabled());
    // The same list as at the start: closing a script brings every one of these items back to the
    // closed state, even though there was text to undo and to paste a moment before.
    for (const char* name : editItems)
        QVERIFY2(!MenuItem(w.main, name)->isEnabled(), name);
}

void EditViewTest::editItemsActOnTheFocusedBox() {
    Window w(Store());
    Open(w, "#comment\r\nmove n");
    Comment(w.main)->setFocus();
    MenuItem(w.main, "SelectAll1")->trigger();
    // Select All and Cut both went to the comment. Had either gone to the script, its text would
    // not be whole two lines down.
    MenuItem(w.main, "Cut1")->trigger();
    QCOMPARE(Comment(w.main)->text(), QString());
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move n"));
    MenuItem(w.main, "Undo1")->trigger();
    QCOMPARE(Comment(w.main)->text(), QStringLiteral("comment"));
    ScriptBoxOf(w.main)->setFocus();
    MenuItem(w.main, "SelectAll1")->trigger();
    MenuItem(w.main, "Copy1")->trigger();
    // Drops the selection that Select All left, since Paste would replace it. From column 6, the
    // end of "move n", the pasted "move n" gives "move nmove n".
    ScriptBoxOf(w.main)->setCursorPosition(0, 6);
    MenuItem(w.main, "Paste1")->trigger();
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move nmove n"));
    // Columns 0 to 5 are "move ", so of "move nmove n" there remains "nmove n".
    ScriptBoxOf(w.main)->setSelection(0, 0, 0, 5);
    MenuItem(w.main, "DeleteText1")->trigger();
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("nmove n"));
    QCOMPARE(Comment(w.main)->text(), QStringLiteral("comment"));
}

// Alt+E gives the menu bar the focus while the menu is open: its items still show what they can do
// in the box that had it, and act on that box.
void EditViewTest::theEditMenuOpenedByItsKeyFollowsTheBoxThatHadTheFocus() {
    Window w(Store());
    Open(w, "#comment\r\nmove n");
    // Alt+E is a menu shortcut, and those reach the menu bar only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&w.main));
    ScriptBox* script = ScriptBoxOf(w.main);
    CommentBox* comment = Comment(w.main);
    QAction* cut = MenuItem(w.main, "Cut1");
    const auto openEditMenu = [](QWidget* focused) {
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_E, Qt::AltModifier);
    };
    // Serves both as the condition to wait on and as the target for keys: it is null while no menu
    // is open.
    const auto menuOpen = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // The two boxes are set up to disagree, here and in the two rounds below. With text selected
    // only in the script, a disabled Cut shows that the item looks at the comment.
    script->setSelection(0, 0, 0, 4);
    comment->deselect();
    openEditMenu(comment);
    QTRY_VERIFY(menuOpen());
    QVERIFY(!cut->isEnabled());
    QTest::keyClick(menuOpen(), Qt::Key_Escape);
    QTRY_VERIFY(!menuOpen());
    // The other way round: nothing is selected in the script and "com" in the comment, so Cut is
    // enabled and leaves "ment".
    script->setCursorPosition(0, 0);
    comment->setSelection(0, 3);
    openEditMenu(comment);
    QTRY_VERIFY(menuOpen());
    QVERIFY(cut->isEnabled());
    // Cu&t, by its key, on the comment.
    QTest::keyClick(menuOpen(), Qt::Key_T);
    QTRY_COMPARE(comment->text(), QStringLiteral("ment"));
    QCOMPARE(script->text(), QStringLiteral("move n"));
    // Now the comment is all selected and the script has only a caret, so Cut has to be off for
    // the script.
    comment->selectAll();
    openEditMenu(script);
    QTRY_VERIFY(menuOpen());
    QVERIFY(!cut->isEnabled());
    QTest::keyClick(menuOpen(), Qt::Key_Escape);
}

// Another program's text read again is one undo step of both boxes, which Undo in either takes
// back whole and Redo in either brings again.
void EditViewTest::reloadIsOneUndoStepOfBothBoxes() {
    Window w(Store());
    const QString path = folder.Path(QStringLiteral("s.vlk"));
    Open(w, "#c\r\nmove n");
    ScriptBox* script = ScriptBoxOf(w.main);
    CommentBox* comment = Comment(w.main);
    // Each box first gets an edit of its own, giving "cx" and "ymove n". One Undo after the reload
    // must return to exactly these, not to the text first opened.
    comment->setFocus();
    // Moves the caret to the end without selecting, so that the "x" lands behind the "c".
    comment->end(false);
    QTest::keyClicks(comment, QStringLiteral("x"));
    script->setFocus();
    QTest::keyClicks(script, QStringLiteral("y"));
    WriteBytes(path, "#theirs\r\nmove e\r\nput w");
    // Sends the bar's signal by hand, as if the user had asked for the reload, so the test does
    // not depend on when a change on disk is noticed.
    emit w.main.findChild<DiskChangeBar*>()->ReloadAsked();
    // Compares the comment and the script together, since a step that took back just one of them
    // would be the fault looked for. Script().Text() has CRLF between lines, while the box's own
    // text() has a bare newline.
    const auto holds = [&w](const char* comment, const char* script) {
        return w.main.Comment() == QLatin1String(comment) &&
               w.main.Script().Text() == QLatin1String(script);
    };
    QVERIFY(holds("theirs", "move e\r\nput w"));
    // Both boxes now match the file on disk, so the reload leaves nothing to save.
    QVERIFY(!w.main.IsModified());
    // Each round begins and ends with the reloaded text, so the step is undone from one box and
    // then from the other, and the third round shows that going through the comment did not use it
    // up.
    for (QWidget* box : std::initializer_list<QWidget*>{script, comment, script}) {
        box->setFocus();
        QVERIFY(MenuItem(w.main, "Undo1")->isEnabled());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(holds("cx", "ymove n"), qPrintable(w.main.Comment() + w.main.Script().Text()));
        // The text brought back differs from the file, which still holds the other program's text,
        // so the script counts as changed again.
        QVERIFY(w.main.IsModified());
        QVERIFY(MenuItem(w.main, "Redo1")->isEnabled());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(holds("theirs", "move e\r\nput w"),
                 qPrintable(w.main.Comment() + w.main.Script().Text()));
    }
    // By the Edit items too, from the comment box, and then its own edits come first.
    comment->setFocus();
    MenuItem(w.main, "Undo1")->trigger();
    QVERIFY(holds("cx", "ymove n"));
    MenuItem(w.main, "Redo1")->trigger();
    QVERIFY(holds("theirs", "move e\r\nput w"));
    // This edit is newer than the reload. The first Undo takes back the "!" alone and the second
    // takes back the reload in both boxes.
    QTest::keyClicks(comment, QStringLiteral("!"));
    MenuItem(w.main, "Undo1")->trigger();
    QVERIFY(holds("theirs", "move e\r\nput w"));
    MenuItem(w.main, "Undo1")->trigger();
    QVERIFY(holds("cx", "ymove n"));
}

void EditViewTest::tabLeavesTheCommentAndCtrlTabGoesFromBoxToBox() {
    Window w(Store());
    Open(w, "#c\r\nmove n");
    QVERIFY(QTest::qWaitForWindowActive(&w.main));
    ScriptBox* script = ScriptBoxOf(w.main);
    CommentBox* comment = Comment(w.main);
    QTest::keyClick(script, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.main.focusWidget(), comment);
    QTest::keyClick(comment, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.main.focusWidget(), script);
    // Qt reports Shift+Tab as Key_Backtab, so the backward key is sent as that together with both
    // modifiers.
    QTest::keyClick(script, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.main.focusWidget(), comment);
    // The one-line comment takes no tab from the keyboard: Tab and Shift+Tab move on.
    QTest::keyClick(comment, Qt::Key_Tab);
    // Just leaving the comment is required here; which widget comes next is left open. Shift+Tab
    // below has a fixed goal, the script box.
    QVERIFY(w.main.focusWidget() != comment);
    comment->setFocus();
    QTest::keyClick(comment, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.main.focusWidget(), script);
    // Neither box took a tab character from the keys above.
    QCOMPARE(w.main.Comment(), QStringLiteral("c"));
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n"));
}

void EditViewTest::theViewStaysPutThroughGoToLineAndATool() {
    Window w(Store());
    // 400 script lines, "move e" on the even indices and "move n" on the odd ones. There are far
    // more than fit on screen, so the view really has to scroll.
    QByteArray bytes = "#c";
    for (int k = 0; k < 400; ++k)
        bytes += k % 2 ? "\r\nmove n" : "\r\nmove e";
    Open(w, bytes);
    ScriptBox* box = ScriptBoxOf(w.main);
    auto first = [box] {
        return long(box->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
    };
    const long shown = long(box->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    // With fewer lines on screen, the thirds used below would be too small to tell the middle from
    // the edges.
    QVERIFY(shown > 6);
    // Go to Line and Find put their line in the middle third of the view.
    w.main.GoToLine(201);
    QVERIFY2(200 >= first() + shown / 3 && 200 < first() + shown - shown / 3,
             qPrintable(QString::number(first())));
    box->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0UL);
    box->setCursorPosition(0, 0);
    Ask(w.main, QStringLiteral("move e"), true, true, true);
    // Index 300 is even and so holds "move e". The search takes a match that starts at the caret,
    // so 300 is found and not 302.
    box->setCursorPosition(300, 0);
    // Back to the top after the caret is placed, so that the search itself has to scroll to its
    // match.
    box->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0UL);
    MenuItem(w.main, "FindNext1")->trigger();
    const int line = CaretLine(w.main);
    QCOMPARE(line, 300);
    QVERIFY(line >= first() + shown / 3 && line < first() + shown - shown / 3);
    // A tool, its Undo and its Redo leave the caret and the first line shown where they were.
    box->setCursorPosition(150, 3);
    // Set after the caret, because moving the caret can scroll the view.
    box->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 140UL);
    // Each "move" line here has six characters before and after reversing, so no position shifts.
    // The next test covers lines that change their length.
    const qsizetype caret = box->Caret();
    // The last undo follows a redo, to show that the view holds on a second pass too.
    for (const char* step : {"tool", "undo", "redo", "undo"}) {
        if (QByteArray(step) == "tool")
            MenuItem(w.main, "ReverseScript1")->trigger();
        else if (QByteArray(step) == "undo")
            MenuItem(w.main, "Undo1")->trigger();
        else
            MenuItem(w.main, "Redo1")->trigger();
        // Lets queued events run first, so that a scroll put off until later is caught as well.
        QCoreApplication::processEvents();
        QCOMPARE(box->Caret(), caret);
        QCOMPARE(first(), 140L);
    }
}

// A tool that makes the lines longer, as Reverse Script makes "move go up" "move go down": the
// caret stays on its line and column, which the panel shows at once, and the next key goes there.
void EditViewTest::aToolKeepsTheCaretsLineAndThePanelFollowsIt() {
    Window w(Store());
    QByteArray bytes = "#c";
    // "move go up" has 10 characters and "move go down" 12, so text positions drift by two for
    // each line above the caret. Line index 39, column 5 starts at offset 39 * 11 + 5 = 434, which
    // afterwards lies on line index 33. Keeping a plain offset would fail this test.
    for (int k = 0; k < 50; ++k)
        bytes += "\r\nmove go up";
    Open(w, bytes);
    ScriptBox* box = ScriptBoxOf(w.main);
    auto* panel = w.main.findChild<QLabel*>(QStringLiteral("sBarCaret"));
    w.main.GoToLine(40);
    box->setCursorPosition(39, 5);
    // The panel counts lines and columns from 1, so index 39 and column 5 read as 40 and 6. It may
    // be filled in later, so this waits; after the tool the panel is compared without waiting.
    QTRY_COMPARE(panel->text(), QStringLiteral("Ln 40, Col 6"));
    MenuItem(w.main, "ReverseScript1")->trigger();
    QCOMPARE(CaretLine(w.main), 39);
    QCOMPARE(panel->text(), QStringLiteral("Ln 40, Col 6"));
    // Shows where the editor really types, which a panel with the right text could hide: the "X"
    // lands behind "move ".
    QTest::keyClicks(box, QStringLiteral("X"));
    QCOMPARE(w.main.Script().Runs().at(39), QStringLiteral("move Xgo down"));
    // Its Undo from elsewhere keeps the caret there.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    // The Undo above removed the "X". The caret now goes to the end of the 12-character line, and
    // undoing the tool shortens that line to 10, so the column drops from 12 to 10 and the panel
    // reads Col 11.
    box->setCursorPosition(10, 12);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Runs().at(10), QStringLiteral("move go up"));
    QCOMPARE(CaretLine(w.main), 10);
    QCOMPARE(panel->text(), QStringLiteral("Ln 11, Col 11"));
}

void EditViewTest::undoOfAToolIsTheBoxsOwn() {
    Window w(Store());
    Open(w, "#c\r\nmove n\r\nmove e");
    MenuItem(w.main, "ReverseScript1")->trigger();
    // The steps are taken in the opposite order and direction: "move e" gives "move w" first, then
    // "move n" gives "move s". The result ends with a newline that the source lacked, and Undo has
    // to take that away too.
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move w\nmove s\n"));
    MenuItem(w.main, "Undo1")->trigger();
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move n\nmove e"));
    MenuItem(w.main, "Redo1")->trigger();
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move w\nmove s\n"));
}

void EditViewTest::findGoesFromMatchToMatch_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");      // c: match case, l: whole line, w: wrap, b: backwards
    QTest::addColumn<QList<int>>("lines"); // the selected line after each search; -1 not found
    // By index: 0 differs in case, 1 goes on after the text, 2 has text before it, 3 has a
    // trailing space and 4 is exact. Each option rules out a different set of these.
    const QByteArray mixed = "#c\r\nMove n\r\nmove ne\r\nx move n\r\nmove n \r\nmove n";
    QTest::newRow("any case, round") << mixed << "move n"
                                     << "w" << QList<int>{0, 1, 2, 3, 4, 0};
    QTest::newRow("match case") << mixed << "move n"
                                << "cw" << QList<int>{1, 2, 3, 4, 1};
    QTest::newRow("whole line") << mixed << "move n"
                                << "lw" << QList<int>{0, 4, 0};
    QTest::newRow("whole line, match case") << mixed << "move n"
                                            << "clw" << QList<int>{4, 4};
    QTest::newRow("no wrap") << mixed << "move n"
                             << "cl" << QList<int>{4, -1};
    QTest::newRow("backwards") << mixed << "move n"
                               << "lwb" << QList<int>{4, 0, 4};
    QTest::newRow("nowhere") << mixed << "open door"
                             << "w" << QList<int>{-1};
    // "ë" takes two bytes in UTF-8, and the emoji takes four there but two units in a QString.
    // Searching backwards from the end passes over the emoji, so a mix-up of bytes and characters
    // would select the wrong text.
    QTest::newRow("beyond ASCII") << QByteArray("#c\r\nput zoë\r\nmove n\r\nput zoë 😀") << "zoë"
                                  << "wb" << QList<int>{2, 0, 2};
}

void EditViewTest::findGoesFromMatchToMatch() {
    QFETCH(QByteArray, script);
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QList<int>, lines);
    Window w(Store());
    Open(w, script);
    Ask(w.main, text, how.contains(u'c'), how.contains(u'l'), how.contains(u'w'));
    QList<int> found;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        // Kept so that a search without a match can be shown to leave the caret on its line.
        const int before = CaretLine(w.main);
        MenuItem(w.main, how.contains(u'b') ? "FindPrevious1" : "FindNext1")->trigger();
        if (Said(w.main) == QStringLiteral("Not found")) {
            found << -1;
            QCOMPARE(CaretLine(w.main), before);
            continue;
        }
        int line = 0, index = 0, toLine = 0, toIndex = 0;
        ScriptBoxOf(w.main)->getSelection(&line, &index, &toLine, &toIndex);
        // Ignores case because a search for "move n" in any case may select "Move n". The case
        // rule itself is checked through the line numbers.
        QCOMPARE(ScriptBoxOf(w.main)->selectedText().compare(text, Qt::CaseInsensitive), 0);
        found << line;
    }
    // The whole list is compared at the end, so a failure is not cut short at the first wrong
    // line.
    QCOMPARE(found, lines);
}

void EditViewTest::replaceAllIsOneUndoStepAndReplaceGoesOn() {
    Window w(Store());
    Open(w, "#c\r\nmove n\r\nmove ne\r\nmove n\r\nmove N");
    Ask(w.main, QStringLiteral("move n"), false, true, true, QStringLiteral("move s"));
    // Opens the bar with its replace part, so that the buttons can be clicked.
    MenuItem(w.main, "Replace1")->trigger();
    QTest::mouseClick(w.main.findChild<QPushButton*>(QStringLiteral("ReplaceAllButton")),
                      Qt::LeftButton);
    // "move ne" stays because whole lines are asked for; "move N" is replaced because case is
    // ignored.
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move s\nmove ne\nmove s\nmove s"));
    QCOMPARE(Said(w.main), QStringLiteral("Replaced: 3"));
    QTRY_VERIFY(MenuItem(w.main, "Undo1")->isEnabled());
    MenuItem(w.main, "Undo1")->trigger();
    // One Undo brings back all three lines, each in its own case, so "move N" returns with its
    // capital.
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move n\nmove ne\nmove n\nmove N"));
    // Replace: the first press finds, each after replaces what it found and finds the next.
    Ask(w.main, QStringLiteral("move n"), true, true, true, QStringLiteral("put n"));
    ScriptBoxOf(w.main)->setCursorPosition(0, 0);
    auto* replace = w.main.findChild<QPushButton*>(QStringLiteral("ReplaceButton"));
    QTest::mouseClick(replace, Qt::LeftButton);
    QCOMPARE(ScriptBoxOf(w.main)->selectedText(), QStringLiteral("move n"));
    QTest::mouseClick(replace, Qt::LeftButton);
    QTest::mouseClick(replace, Qt::LeftButton);
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("put n\nmove ne\nput n\nmove N"));
    QCOMPARE(Said(w.main), QStringLiteral("Not found"));
}

void EditViewTest::findOpensItsBarWithTheSelectionAndEscapeGoesBack() {
    Window w(Store());
    Open(w, "#c\r\nmove sneak ne\r\nput w");
    auto* bar = w.main.findChild<QWidget*>(QStringLiteral("FindBar"));
    QVERIFY(!bar->isVisible());
    // Columns 5 to 10 are "sneak", which Find should take over as the text to look for.
    ScriptBoxOf(w.main)->setSelection(0, 5, 0, 10);
    MenuItem(w.main, "Find1")->trigger();
    QVERIFY(bar->isVisible());
    auto* text = w.main.findChild<QLineEdit*>(QStringLiteral("FindText"));
    QCOMPARE(text->text(), QStringLiteral("sneak"));
    QCOMPARE(w.main.focusWidget(), text);
    // Find and Replace share one bar, and Find leaves the replace part hidden.
    QVERIFY(!w.main.findChild<QWidget*>(QStringLiteral("ReplaceText"))->isVisible());
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(w.main.focusWidget(), ScriptBoxOf(w.main));
    // Find Next with nothing to find yet opens the bar; closing the script hides it.
    Ask(w.main, QString(), false, false, true);
    // The field has been emptied first, as it still held "sneak" and Find Next would have searched
    // for that.
    MenuItem(w.main, "FindNext1")->trigger();
    QVERIFY(bar->isVisible());
    MenuItem(w.main, "Close1")->trigger();
    QVERIFY(!bar->isVisible());
}

void EditViewTest::goToLineAsksForANumberWithinTheScript_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("line"); // where the caret goes, from 1
    // Long enough that the target line is far outside the first screen, so that the scrolling is
    // tested too.
    QByteArray long_ = "#c\r\n";
    for (int k = 0; k < 3000; ++k)
        long_ += "move n\r\n";
    QTest::newRow("a middle line") << QByteArray("#c\r\na\r\nb\r\nc") << 2 << 2;
    // The dialog takes no number outside the script; the caret stays on its line.
    QTest::newRow("past the end") << QByteArray("#c\r\na\r\nb\r\nc") << 9 << 1;
    QTest::newRow("below zero") << QByteArray("#c\r\na\r\nb") << -4 << 1;
    QTest::newRow("far down a long script") << long_ << 2500 << 2500;
}

void EditViewTest::goToLineAsksForANumberWithinTheScript() {
    QFETCH(QByteArray, script);
    QFETCH(int, typed);
    QFETCH(int, line);
    Window w(Store());
    Open(w, script);
    QString title;
    // The dialog blocks the trigger below until it is closed. A timer set beforehand fires in the
    // dialog's own event loop, where it can type and accept.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // Without a dialog the title stays empty and the check after the trigger fails, rather
        // than the test crashing on a null pointer.
        if (!dialog)
            return;
        title = dialog->windowTitle();
        auto* spin = dialog->findChild<QSpinBox*>();
        // The typed number replaces the one offered. Keys go through the spin box's own range
        // check, so a 9 in a three-line script is refused and the offered number stays; setValue()
        // would not test this.
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(typed));
        dialog->accept();
    });
    MenuItem(w.main, "GoToLine1")->trigger();
    QCOMPARE(title, QStringLiteral("Go to Line"));
    QCOMPARE(CaretLine(w.main) + 1, line);
    int at = -1, index = -1;
    ScriptBoxOf(w.main)->getCursorPosition(&at, &index);
    QCOMPARE(index, 0);
    // The line must also be on screen: its index has to lie from the first visible line up to the
    // number of lines shown.
    const int first = ScriptBoxOf(w.main)->firstVisibleLine();
    QVERIFY(first <= line - 1 && line - 1 < first + int(ScriptBoxOf(w.main)->SendScintilla(
                                                        QsciScintillaBase::SCI_LINESONSCREEN)));
}

void EditViewTest::keptLinesAreVisitedInTurnAndTheirPanelLeadsToTheFirst() {
    Window w(Store());
    // Reversed: 1 move s, 2 put w, 3 move w, 4 look, 5 move e, 6 open door.
    Open(w, "#c\r\nopen door\r\nmove w\r\nlook\r\nmove e\r\nput w\r\nmove n");
    MenuItem(w.main, "ReverseScript1")->trigger();
    ScriptBoxOf(w.main)->setCursorPosition(0, 0);
    QList<int> visited;
    for (int k = 0; k < 4; ++k) {
        MenuItem(w.main, "NextKeptLine1")->trigger();
        visited << CaretLine(w.main) + 1;
    }
    QCOMPARE(visited, QList<int>({2, 4, 6, 2}));
    visited.clear();
    for (int k = 0; k < 3; ++k) {
        MenuItem(w.main, "PreviousKeptLine1")->trigger();
        visited << CaretLine(w.main) + 1;
    }
    QCOMPARE(visited, QList<int>({6, 4, 2}));
    ScriptBoxOf(w.main)->setCursorPosition(4, 2);
    QTest::mouseClick(w.main.findChild<QLabel*>(QStringLiteral("sBarPanel2")), Qt::LeftButton);
    QCOMPARE(CaretLine(w.main) + 1, 2);
}

void EditViewTest::aTrailingSpaceShowsInTheKeptList() {
    Window w(Store());
    // The space keeps "move n " from being read as a movement, so it is kept as it stands.
    // Reversed, it comes second, and the tooltip shows its trailing space as a middle dot.
    Open(w, "#c\r\nmove n \r\nmove n");
    MenuItem(w.main, "ReverseScript1")->trigger();
    QVERIFY(w.main.findChild<QLabel*>(QStringLiteral("sBarPanel2"))
                ->toolTip()
                .contains(QStringLiteral("2: move n\u00B7")));
}

// The indicators on a line's first character, as the box draws it: its kind's colour, if any.
static QList<int> IndicatorsOn(ScriptBox* box, int line) {
    box->viewport()->grab(); // drawn, so that the lines on screen are looked at
    // Scintilla counts positions in bytes from the start of the text, and the indicators are asked
    // for by such positions.
    const long at = box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line));
    QList<int> on;
    // This range has to cover each number that CommandIndicator gives and the mark one above it.
    // One outside it would go unnoticed here.
    for (int indicator = 8; indicator <= 12; ++indicator)
        if (box->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, ulong(indicator), at))
            on << indicator;
    return on;
}

void EditViewTest::showCommandsDrawsEachLineByItsKind() {
    Window w(Store());
    QVERIFY(MenuItem(w.main, "ShowCommands1")->isChecked()); // on while the store says nothing
    Open(w, "#c\r\nmove n\r\nmove sneak e\r\nput w\r\n\r\nMove n\r\nmove n \r\nopen door");
    ScriptBox* box = ScriptBoxOf(w.main);
    const int movement = ScriptDecorations::CommandIndicator(CommandKind::Movement);
    const int put = ScriptDecorations::CommandIndicator(CommandKind::Put);
    const int unknown = ScriptDecorations::CommandIndicator(CommandKind::Unknown);
    // A put and an unknown line each have a mark besides their colour.
    const QList<QList<int>> expected = {{movement},
                                        {movement},
                                        {put, put + 1},
                                        {},
                                        {unknown, unknown + 1},
                                        {unknown, unknown + 1},
                                        {unknown, unknown + 1}};
    for (int line = 0; line < int(expected.size()); ++line)
        QCOMPARE(IndicatorsOn(box, line), expected[line]);
    // Typed into, a line takes its new kind.
    box->setCursorPosition(0, 6);
    // At column 6 this makes "move nx", which is no known command.
    QTest::keyClicks(box, "x");
    QCOMPARE(IndicatorsOn(box, 0), QList<int>({unknown, unknown + 1}));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(IndicatorsOn(box, 0), QList<int>{movement});
    // Switching the item off has to clear what was already drawn, not just stop new marks.
    MenuItem(w.main, "ShowCommands1")->trigger();
    for (int line = 0; line < int(expected.size()); ++line)
        QCOMPARE(IndicatorsOn(box, line), QList<int>());
    // Each colour reads on the box's base, light, dark or the mid grey of some dark palettes, and
    // keeps its hue: movements blue, puts green, unknown lines red (hues in degrees).
    const struct {
        CommandKind kind;
        // Red lies on both sides of 0 degrees, so its range is written with a negative end.
        int low, high;
    } hues[] = {{CommandKind::Movement, 190, 260},
                {CommandKind::Put, 90, 170},
                {CommandKind::Unknown, -25, 25}};
    for (const QColor base :
         {QColor(Qt::white), QColor(0x23, 0x23, 0x23), QColor(0x3d, 0x3d, 0x3d)}) {
        // Only the base differs from the default palette, so a change of colour between rounds
        // comes from the base.
        QPalette colours;
        colours.setColor(QPalette::Base, base);
        for (const auto& [kind, low, high] : hues) {
            const QColor c = ScriptDecorations::CommandColour(kind, colours);
            // For ranges that end below 180, a hue above 180 is counted down from zero: 350
            // becomes -10 and falls within red. Blue's range ends at 260, so a hue of 220 stays as
            // it is.
            const int hue = c.hsvHue() > 180 && high < 180 ? c.hsvHue() - 360 : c.hsvHue();
            QVERIFY2(ContrastRatio(c, base) >= 4.5, qPrintable(c.name()));
            // The saturation matters for more than looks. Qt gives a grey the hue -1, which would
            // pass as red if the hue alone were checked.
            QVERIFY2(low <= hue && hue <= high && c.hsvSaturationF() >= 0.3, qPrintable(c.name()));
        }
    }
}

// Lines made, split, joined and typed into: every line on screen has over its whole length the
// indicators of its kind and no other, those after a new line as much as the new line itself.
void EditViewTest::eachLineOnScreenKeepsTheMarksOfItsKindThroughEdits() {
    Window w(Store());
    Open(w, "#c\r\nmove n\r\nput w\r\nlook\r\n\r\nmove sneak e\r\nmove go up");
    ScriptBox* box = ScriptBoxOf(w.main);
    // An earlier test switches this item off on the same store path, so its state is not taken for
    // granted.
    if (!MenuItem(w.main, "ShowCommands1")->isChecked())
        MenuItem(w.main, "ShowCommands1")->trigger();
    // States the rule anew instead of reading it from the box: no indicator for an empty line, the
    // colour alone for a movement, the colour and its mark for the other kinds.
    const auto wanted = [](CommandKind kind) {
        const int colour = ScriptDecorations::CommandIndicator(kind);
        if (kind == CommandKind::Empty)
            return QList<int>();
        if (kind == CommandKind::Movement)
            return QList<int>{colour};
        return QList<int>{colour, colour + 1};
    };
    // The indicators over the whole line; one over a part of it counts as a fault.
    const auto marks = [box](int line) {
        const long start = box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line));
        // The end before the line break, so that a mark need not cover the break itself.
        const long stop =
            box->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, ulong(line));
        QList<int> on;
        for (int indicator = 8; indicator <= 12; ++indicator) {
            // Tells whether the line starts inside the indicator. SCI_INDICATOREND then gives the
            // end of that stretch, whether it is set or clear, so an end at or past `stop` means
            // that the whole line is alike.
            const bool atStart = box->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                                    ulong(indicator), start);
            // An indicator set nowhere in the text ends nowhere, at 0.
            const long end =
                box->SendScintilla(QsciScintillaBase::SCI_INDICATOREND, ulong(indicator), start);
            const bool whole = end >= stop || (!atStart && end == 0);
            // A negative number can match nothing in `wanted`, so a partly marked line fails and
            // the message still names the indicator.
            if (!whole)
                on << -indicator;
            else if (atStart)
                on << indicator;
        }
        return on;
    };
    // Newlines alone, at the end and at the front split lines in different ways, and "put e", "x"
    // and the space turn known lines into unknown ones or back.
    static const char* const pieces[] = {"\n", "move n\n", "put e", "x", "\nlook", " ", "move s"};
    // The fixed seed gives the same edits on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const long length = box->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        // The 1 added lets the end of the text be chosen too, and keeps the divisor above zero
        // when the text is empty.
        const long at = long(random() % ulong(length + 1));
        box->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ulong(at));
        // Every third round deletes one character, which joins two lines when it is a line break.
        // Of the rest, those with remainder 6 by 7 undo, such as 6, 13 and 27. Round 20 fits both
        // and deletes, as that test comes first.
        if (round % 3 == 2)
            QTest::keyClick(box, random() % 2 ? Qt::Key_Backspace : Qt::Key_Delete);
        else if (round % 7 == 6)
            box->SendScintilla(QsciScintillaBase::SCI_UNDO);
        else
            for (const char* c = pieces[random() % std::size(pieces)]; *c; ++c)
                if (*c == '\n')
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    QTest::keyClicks(box, QString(QLatin1Char(*c)));
        box->viewport()->grab(); // drawn, so that the lines on screen are looked at
        const long first = box->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        // The view can be taller than the text, so the range stops at the last line there is.
        const long end = std::min(first + box->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN),
                                  box->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
        for (long line = first; line < end; ++line) {
            const QByteArray text = box->text(int(line)).toUtf8();
            // text() includes the line break, which has to come off before the kind is asked for:
            // a character too many can change the kind, as a trailing space does.
            const QByteArray bare = text.left(text.size() - (text.endsWith('\n') ? 1 : 0));
            // KindOfLine is taken as given. What is tested is that the drawing keeps up with it
            // after each edit, not that the kind is right.
            QCOMPARE(marks(int(line)), wanted(KindOfLine(bare)));
        }
    }
}

void EditViewTest::viewItemsShowAndAreRemembered() {
    {
        Window w(Store());
        // Relies on no earlier test having switched these items on in the shared store.
        QVERIFY(!MenuItem(w.main, "LineNumbers1")->isChecked());
        QVERIFY(!MenuItem(w.main, "ShowSpaces1")->isChecked());
        QCOMPARE(ScriptBoxOf(w.main)->marginWidth(0), 0);
        Open(w, "#c\r\nmove n");
        MenuItem(w.main, "LineNumbers1")->trigger();
        const int narrow = ScriptBoxOf(w.main)->marginWidth(0);
        QVERIFY(narrow > 0);
        // 12000 newlines make 12001 lines, so the numbers grow to five digits and the margin has
        // to widen.
        ScriptBoxOf(w.main)->setText(QString(12000, QLatin1Char('\n')));
        QTRY_VERIFY(ScriptBoxOf(w.main)->marginWidth(0) > narrow); // five digits now
        MenuItem(w.main, "ShowSpaces1")->trigger();
        QCOMPARE(ScriptBoxOf(w.main)->whitespaceVisibility(), QsciScintilla::WsVisible);
        QVERIFY(!ScriptBoxOf(w.main)->SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE));
        MenuItem(w.main, "HighlightLine1")->trigger();
        QVERIFY(ScriptBoxOf(w.main)->SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE));
        // setText changed the script, so closing the window asks and needs its answer queued.
        w.questions.answers.push_back(QStringLiteral("no"));
        QVERIFY(w.main.close());
    }
    // The values as the store's file holds them; Windows keeps them in the registry.
#ifndef _WIN32
    QVERIFY(ReadBytes(Store()).contains("\"LineNumbers\"=dword:00000001"));
    QVERIFY(ReadBytes(Store()).contains("\"ShowSpaces\"=dword:00000001"));
    QVERIFY(ReadBytes(Store()).contains("\"HighlightLine\"=dword:00000001"));
#endif
    Window again(Store());
    QVERIFY(MenuItem(again.main, "HighlightLine1")->isChecked());
    QVERIFY(MenuItem(again.main, "LineNumbers1")->isChecked());
    // The numbers show while a script is open: the empty window has no line to number.
    QCOMPARE(ScriptBoxOf(again.main)->marginWidth(0), 0);
    OpenBytes(again, folder.Path(QStringLiteral("s.vlk")), "#c\r\nmove n");
    QVERIFY(ScriptBoxOf(again.main)->marginWidth(0) > 0);
    MenuItem(again.main, "Close1")->trigger();
    // Closing takes the numbers away though the item stays on, while the visible spaces are a
    // setting of the box and remain.
    QCOMPARE(ScriptBoxOf(again.main)->marginWidth(0), 0);
    QCOMPARE(ScriptBoxOf(again.main)->whitespaceVisibility(), QsciScintilla::WsVisible);
}

#ifndef _WIN32
void EditViewTest::viewItemsOfAnotherTypeAreKept() {
    // Replaces the whole store, settings of earlier tests included. LineNumbers is given as text
    // where the window writes a dword.
    WriteBytes(Store(), "Windows Registry Editor Version 5.00\n\n"
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n"
                        "\"LineNumbers\"=\"yes\"\n");
    {
        Window w(Store());
        QVERIFY(w.questions.errors.isEmpty());
        // A value of the wrong type counts as not set: the item takes its default, off, and no
        // error is shown.
        QVERIFY(!MenuItem(w.main, "LineNumbers1")->isChecked());
        QVERIFY(w.main.close());
    }
    QVERIFY(ReadBytes(Store()).contains("\"LineNumbers\"=\"yes\""));
    // ShowSpaces was not in the file before, so its presence shows that the store was written.
    // Without this check, "yes" could have survived simply because nothing was saved.
    QVERIFY(ReadBytes(Store()).contains("\"ShowSpaces\"=dword:00000000"));
}
#endif

void EditViewTest::theBoxesZoomAndTakeTheChosenFont() {
    {
        Window w(Store());
        Open(w, "#c\r\nmove n");
        QVERIFY(QTest::qWaitForWindowActive(&w.main));
        ScriptBox* box = ScriptBoxOf(w.main);
        CommentBox* comment = Comment(w.main);
        // The design font by its metric twin, a hinted face, never a thin Type 1 one.
        QCOMPARE(QFontInfo(comment->font()).family(), QStringLiteral("Liberation Mono"));
        // Both are taken before zooming, as the starting point for the comparisons below.
        const qreal points = comment->font().pointSizeF();
        const int height = w.main.findChild<QWidget*>(QStringLiteral("Panel2"))->height();
        QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
        // One step in each box. The total of 2 shows that the boxes share one zoom level, and the
        // comment's font grows by one point for each step.
        QTest::keyClick(comment, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(box->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 2L);
        QCOMPARE(comment->font().pointSizeF(), points + 2);
        // The panel has to grow with the comment's font, and layouts are updated through the event
        // loop.
        QTRY_VERIFY(w.main.findChild<QWidget*>(QStringLiteral("Panel2"))->height() > height);
        // Ctrl and the wheel zoom as well, on either box.
        QWheelEvent wheel(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(box->viewport(), &wheel);
        QCOMPARE(box->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 1L);
        // Two steps from 1, to show that the zoom can go below zero.
        QTest::keyClick(box, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(box->SendScintilla(QsciScintillaBase::SCI_GETZOOM), -1L);
        QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(box->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 0L);
        // Leaves a zoom of 1 for the store to keep, so that it can be told from the default in the
        // second window.
        QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
        // None of the zoom keys may end up as text in the script.
        QCOMPARE(w.main.Script().Text(), QStringLiteral("move n"));

        // View > Font offers the fixed-pitch fonts; the one chosen goes to both boxes.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->testOption(QFontDialog::MonospacedFonts));
            dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono"), 14));
            dialog->accept();
        });
        MenuItem(w.main, "Font1")->trigger();
        QCOMPARE(QFontInfo(comment->font()).family(), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(comment->font().italic());
        // The chosen 14 points plus the zoom of 1.
        QCOMPARE(comment->font().pointSizeF(), 15.0);
        w.questions.answers.push_back(QStringLiteral("no"));
        QVERIFY(w.main.close());
    }
    // The values as the store's file holds them; Windows keeps them in the registry.
#ifndef _WIN32
    QVERIFY(ReadBytes(Store()).contains("\"Zoom\"=dword:00000001"));
    // The size is stored without the zoom. The second window adds the two again, 14 + 1 = 15;
    // storing 15 here would make the font grow with each start.
    QVERIFY(ReadBytes(Store()).contains("\"Font\"=\"DejaVu Sans Mono,14"));
#endif
    Window again(Store());
    QCOMPARE(ScriptBoxOf(again.main)->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 1L);
    QCOMPARE(Comment(again.main)->font().pointSizeF(), 15.0);
}

// Makes main() with a QApplication. The include after it is needed because a Q_OBJECT class
// declared in a .cpp file has to take in its own moc output.
QTEST_MAIN(EditViewTest)
#include "EditViewTest.moc"

void EditViewTest::viewFontOpensOnTheFontInUseAndTheCommentKeepsItsItalics() {
    // A store of its own, with no font chosen in an earlier test.
    Window w(folder.Path(QStringLiteral("Fonts.reg")));
    Open(w, "#c\r\nmove n");
    ScriptBox* box = ScriptBoxOf(w.main);
    CommentBox* comment = Comment(w.main);
    // Kept to show that accepting the dialog unchanged changes nothing.
    const QFont before = box->font();
    // Opens the dialog, checks that it starts on the script box's font, then accepts. A default
    // QFont() means accepting what is offered.
    const auto choose = [&](const QFont& font) {
        QTimer::singleShot(0, [&box, font] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const QFontInfo offered(dialog->currentFont());
            QCOMPARE(offered.family(), QFontInfo(box->font()).family());
            QCOMPARE(offered.italic(), QFontInfo(box->font()).italic());
            // The dialog works in whole points, so the box's size is rounded before the two are
            // compared.
            QCOMPARE(dialog->currentFont().pointSize(), qRound(box->font().pointSizeF()));
            if (font != QFont())
                dialog->setCurrentFont(font);
            dialog->accept();
        });
        MenuItem(w.main, "Font1")->trigger();
    };
    // OK on the face offered leaves the font as it was.
    choose(QFont());
    // An empty setting means that no font has been chosen. Accepting the offered face must not
    // turn the default into a stored choice.
    QCOMPARE(w.main.Settings().Text(Setting::Font), QString());
    QCOMPARE(box->font(), before);
    QVERIFY(!QFontInfo(box->font()).italic());
    // QFontInfo tells which face is really used, where QFont would just repeat what was asked for.
    QVERIFY(QFontInfo(comment->font()).italic());
    // A face chosen by its upright style keeps the comment in italics.
    const QFont faces[] = {
        QFontDatabase::font(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Book"), 12),
        QFontDatabase::font(QStringLiteral("Liberation Mono"), QStringLiteral("Regular"), 10)};
    for (const QFont& face : faces) {
        choose(face);
        QCOMPARE(QFontInfo(box->font()).family(), QFontInfo(face).family());
        QVERIFY(!QFontInfo(box->font()).italic());
        QCOMPARE(QFontInfo(comment->font()).family(), QFontInfo(face).family());
        QVERIFY(QFontInfo(comment->font()).italic());
    }
    w.questions.answers.push_back(QStringLiteral("no"));
    QVERIFY(w.main.close());
}
