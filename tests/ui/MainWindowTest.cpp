// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventCount.h"
#include "FakeEditor.h"
#include "TempFolder.h"
#include "tools/ToolTable.h"
#include "ui/CommentBox.h"
#include "ui/Main.h"
#include "ui/Meter.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>

// The menus the tool table puts tools in, by ToolMenu.
const char* const ToolMenuNames[] = {"Tools1", "Insert1", "Delete1", "Change1", "TurboScripting1"};
static_assert(std::size(ToolMenuNames) == ToolMenuCount);

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // A window on a settings store of its own, answering by script.
    struct Window {
        TempFolder folder;
        ScriptedQuestions questions;
        TFrmMain main{folder.Path(QStringLiteral("Script Velkar.reg")), &questions};
    };

    static QAction* Item(TFrmMain& main, const QString& name) {
        return main.findChild<QAction*>(name);
    }
    static CommentBox* Comment(TFrmMain& main) {
        return main.findChild<CommentBox*>(QStringLiteral("MemComment"));
    }
    static ScriptBox* Script(TFrmMain& main) {
        return main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    }
    // Opens a script the way a user would, so that the boxes are enabled.
    static void OpenScript(Window& w, const QByteArray& bytes) {
        const QString path = w.folder.Path(QStringLiteral("s.vlk"));
        WriteBytes(path, bytes);
        w.questions.answers.push_back(path);
        w.main.Open1Click();
    }

private slots:
    void shortenWalkSaysHowManyLinesWentAndIsOneUndoStep();
    void menuItems_data();
    void menuItems();
    void menuOrder();
    void everyToolStandsInItsMenuAndRunsItsTool();
    void everyMenuItemHasAnAccessKeyOfItsOwn();
    void everyMenuItemSaysWhatItDoes();
    void typingUpdatesTheStatusBar();
    void modifiedFollowsTheUndoHistory_data();
    void modifiedFollowsTheUndoHistory();
    void lineCountFollowsTheBlocks();
    void theCaretsLineAndColumnAreShown();
    void aKeyDrawsItsLineOnceAndLaysOutNoPanel();
    void breaksAreRealLineBreaks();
    void toolFromTheMenuIsOneUndoStep();
    void toolThatChangesNothingLeavesTheScriptUnmodified();
    void pictureIsPlacedAndShownOnlyWhileMaximized();
    void failureShowsTheErrorBoxWithItsReasonAndFullStop();
    void aCloseDuringAToolWaitsForItsEnd();
    void thePanelsShowTheCommentAndTheStatusWhole();
};

void MainWindowTest::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled, visible, checked;
    } rows[] = {
        {"File1", "&File", {}, true, true, false},
        {"New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), true, true, false},
        {"Open1", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), true, true, false},
        {"Reopen", "&Reopen", {}, true, true, false},
        // Qt reports a hidden item as disabled: it cannot be triggered.
        {"Reopen1", "&1 ", {}, false, false, false},
        {"Reopen5", "&5 ", {}, false, false, false},
        // Close and Exit show the keys they have under every key scheme.
        {"Close1", "&Close", QKeySequence(Qt::CTRL | Qt::Key_W), false, true, false},
        {"Save1", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), false, true, false},
        {"SaveAs1", "Save &As", QKeySequence::SaveAs, false, true, false},
        {"Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), true, true, false},
        // The Edit items act on a box: none of them can while no script is open.
        {"Edit1", "&Edit", {}, true, true, false},
        {"Undo1", "&Undo", QKeySequence::Undo, false, true, false},
        {"Redo1", "&Redo", QKeySequence::Redo, false, true, false},
        {"Cut1", "Cu&t", QKeySequence::Cut, false, true, false},
        {"Copy1", "&Copy", QKeySequence::Copy, false, true, false},
        {"Paste1", "&Paste", QKeySequence::Paste, false, true, false},
        {"DeleteText1", "&Delete", QKeySequence::Delete, false, true, false},
        {"SelectAll1", "Select &All", QKeySequence::SelectAll, false, true, false},
        {"Find1", "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F), false, true, false},
        {"FindNext1", "Find &Next", QKeySequence(Qt::Key_F3), false, true, false},
        {"FindPrevious1", "Find Pr&evious", QKeySequence(Qt::SHIFT | Qt::Key_F3), false, true,
         false},
        {"Replace1", "Rep&lace...", QKeySequence(Qt::CTRL | Qt::Key_H), false, true, false},
        {"GoToLine1", "&Go to Line...", QKeySequence(Qt::CTRL | Qt::Key_G), false, true, false},
        {"NextKeptLine1", "Next &Kept Line", QKeySequence(Qt::Key_F8), false, true, false},
        {"PreviousKeptLine1", "Pre&vious Kept Line", QKeySequence(Qt::SHIFT | Qt::Key_F8), false,
         true, false},
        {"View1", "&View", {}, true, true, false},
        {"LineNumbers1", "&Line Numbers", {}, true, true, false},
        {"ShowCommands1", "Show &Commands", {}, true, true, true},
        {"ShowSpaces1", "Show &Spaces", {}, true, true, false},
        {"Map1", "&Map", QKeySequence(Qt::Key_F9), true, true, false},
        {"HighlightLine1", "&Highlight Current Line", {}, true, true, false},
        {"ZoomIn1", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus), true, true, false},
        {"ZoomOut1", "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus), true, true, false},
        {"ResetZoom1", "&Reset Zoom", QKeySequence(Qt::CTRL | Qt::Key_0), true, true, false},
        {"Font1", "&Font...", {}, true, true, false},
        {"Options1", "&Options", {}, true, true, false},
        {"StartUp1", "&Start-Up", {}, true, true, false},
        {"NoDialog1", "&No Dialog", {}, true, true, true},
        {"ShowOpenFileDialog1", "&Open File Dialog", {}, true, true, false},
        {"ShowNewFileDialog1", "N&ew File Dialog", {}, true, true, false},
        {"Tools1", "&Tools", {}, true, true, false},
        {"ReverseScript1", "&Reverse Script", {}, false, true, false},
        {"ShortenWalk1", "&Shorten Walk", {}, false, true, false},
        {"AddWayBack1", "&Add Way Back", {}, false, true, false},
        {"Insert1", "&Insert", {}, false, true, false},
        {"InsertPut1", "&Put", {}, true, true, false},
        {"InsertMove1", "&Move", {}, true, true, false},
        {"InsertMoveSneak1", "Move &Sneak", {}, true, true, false},
        {"Delete1", "&Delete", {}, false, true, false},
        {"DeletePut1", "&Put", {}, true, true, false},
        {"DeleteMove1", "&Move", {}, true, true, false},
        {"DeleteSneak1", "&Sneak", {}, true, true, false},
        {"DeleteMoveSneak1", "Move S&neak", {}, true, true, false},
        {"DeleteDoubleSpacing1", "&Double Spacing", {}, true, true, false},
        {"Change1", "&Change", {}, false, true, false},
        {"ChangePutToMove1", "&Put To Move", {}, true, true, false},
        {"ChangeMoveToPut1", "&Move To Put", {}, true, true, false},
        {"TurboScripting1", "&Turbo Scripting", {}, false, true, false},
        {"Fast1", "&Fast", {}, true, true, false},
        {"RealyFast1", "&Realy Fast", {}, true, true, false},
        {"ExtremelyFast1", "&Extremely Fast!", {}, true, true, false},
        {"Help1", "&Help", {}, true, true, false},
        {"Contents1", "&Contents", QKeySequence::HelpContents, true, true, false},
        {"About1", "&About...", {}, true, true, false},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.caption)
                                << row.shortcut << row.enabled << row.visible << row.checked;
}

void MainWindowTest::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, checked);
    Window w;
    QAction* item = Item(w.main, name);
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->isVisible(), visible);
    QCOMPARE(item->isChecked(), checked);
}

void MainWindowTest::menuOrder() {
    Window w;
    auto names = [&w](const char* menu) {
        QStringList found;
        for (QAction* action : w.main.findChild<QMenu*>(QString::fromLatin1(menu))->actions())
            found << action->objectName() +
                         (action->isSeparator() ? QStringLiteral("-") : QString());
        return found;
    };
    QCOMPARE(names("File1"), QStringList({"New1", "Open1", "Reopen", "ImportSpeedwalk1", "Close1",
                                          "N1-", "Save1", "SaveAs1", "N2-", "Exit1"}));
    QCOMPARE(names("Reopen"), QStringList({"Reopen1", "Reopen2", "Reopen3", "Reopen4", "Reopen5"}));
    QCOMPARE(names("Edit1"),
             QStringList({"Undo1", "Redo1", "Cut1", "Copy1", "CopyAsSpeedwalk1", "Paste1",
                          "PasteSpeedwalk1", "DeleteText1", "SelectAll1", "N6-", "Find1",
                          "FindNext1", "FindPrevious1", "Replace1", "GoToLine1", "N7-",
                          "NextKeptLine1", "PreviousKeptLine1"}));
    QCOMPARE(names("View1"), QStringList({"LineNumbers1", "ShowCommands1", "ShowSpaces1", "Map1",
                                          "WorldMap1", "NoWorldMap1", "HighlightLine1", "N8-",
                                          "ZoomIn1", "ZoomOut1", "ResetZoom1", "Font1"}));
    QCOMPARE(names("StartUp1"),
             QStringList({"NoDialog1", "N4-", "ShowOpenFileDialog1", "ShowNewFileDialog1"}));
    QCOMPARE(names("Tools1"),
             QStringList({"ReverseScript1", "ShortenWalk1", "AddWayBack1", "WorldWayBack1", "N3-",
                          "Insert1", "Delete1", "Change1", "N5-", "TurboScripting1"}));
    QStringList top;
    for (QAction* action : w.main.menuBar()->actions())
        top << action->objectName();
    QCOMPARE(top, QStringList({"File1", "Edit1", "View1", "Options1", "Tools1", "Help1"}));
    QCOMPARE(names("Help1"), QStringList({"Contents1", "About1"}));
    // The start-up items are one radio group.
    Item(w.main, QStringLiteral("ShowNewFileDialog1"))->trigger();
    QVERIFY(!Item(w.main, QStringLiteral("NoDialog1"))->isChecked());
    QCOMPARE(w.main.Settings().Number(Setting::StartUp), 2);
}

void MainWindowTest::everyToolStandsInItsMenuAndRunsItsTool() {
    Window w;
    // Down each menu, its items other than submenus are its tools, in the order of their places,
    // and none can run while no script is open.
    QSet<QString> placed;
    for (size_t k = 0; k < ToolMenuCount; ++k) {
        auto* menu = w.main.findChild<QMenu*>(QString::fromLatin1(ToolMenuNames[k]));
        QVERIFY2(menu, ToolMenuNames[k]);
        int above = std::numeric_limits<int>::min();
        for (QAction* item : menu->actions()) {
            // The world map's way back is the world map's part's, outside the tool table.
            if (item->isSeparator() || item->menu() ||
                item->objectName() == QLatin1String("WorldWayBack1"))
                continue;
            const auto row =
                std::find_if(ToolRows().begin(), ToolRows().end(), [item](const ToolRow& tool) {
                    return item->objectName() == QLatin1String(tool.item);
                });
            QVERIFY2(row != ToolRows().end(), qPrintable(item->objectName()));
            QCOMPARE(row->menu, ToolMenu(k));
            QVERIFY2(row->place > above, row->item);
            above = row->place;
            QCOMPARE(item->text(), QString::fromLatin1(row->caption));
            QCOMPARE(item->statusTip(), QString::fromLatin1(row->statusTip));
            QVERIFY2(!item->isEnabled() || !menu->menuAction()->isEnabled(), row->item);
            placed.insert(item->objectName());
        }
    }
    for (const ToolRow& row : ToolRows())
        QVERIFY2(placed.contains(QLatin1String(row.item)), row.item);

    // On a script that every tool changes in its own way (a detour at the start, moves at the
    // turbo places, a line of each prefix, an empty line), each item, enabled now, gives what its
    // tool does, as one undo step.
    OpenScript(w, "#c\r\nmove n\r\nmove s\r\nmove e\r\nmove s\r\nput s\r\nmove sneak e\r\n\r\n"
                  "sneak w\r\nlook\r\nmove w\r\nmove go up");
    const ScriptText before = w.main.Script();
    QSet<QString> results;
    for (const ToolRow& row : ToolRows()) {
        ScriptText expected = before;
        SilentMeter meter;
        RunScriptTool(row.tool, expected, meter);
        results.insert(expected.Text());
        QAction* item = Item(w.main, QString::fromLatin1(row.item));
        const auto* menu = qobject_cast<QMenu*>(item->associatedObjects().value(0));
        QVERIFY2(item->isEnabled() && menu->menuAction()->isEnabled(), row.item);
        item->trigger();
        QCOMPARE(w.main.Script().Text(), expected.Text());
        Script(w.main)->undo();
        QCOMPARE(w.main.Script().Text(), before.Text());
    }
    QVERIFY2(results.size() == qsizetype(ToolRows().size()),
             "two tools give the same script, which cannot tell their items apart");
}

void MainWindowTest::everyMenuItemHasAnAccessKeyOfItsOwn() {
    Window w;
    std::function<void(QMenu*)> check = [&check](QMenu* menu) {
        QSet<QChar> keys;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const qsizetype at = item->text().indexOf(u'&');
            QVERIFY2(at >= 0 && at + 1 < item->text().size(), qPrintable(item->text()));
            const QChar key = item->text()[at + 1].toLower();
            QVERIFY2(!keys.contains(key), qPrintable(item->text()));
            keys.insert(key);
            if (item->menu())
                check(item->menu());
        }
    };
    for (QAction* top : w.main.menuBar()->actions())
        check(top->menu());
}

void MainWindowTest::everyMenuItemSaysWhatItDoes() {
    Window w;
    for (QAction* item : w.main.findChildren<QAction*>()) {
        if (!item->isSeparator() && !item->objectName().isEmpty())
            QVERIFY2(!item->statusTip().isEmpty(), qPrintable(item->objectName()));
    }
    auto* bar = w.main.findChild<QStatusBar*>(QStringLiteral("sBar"));
    Item(w.main, QStringLiteral("Fast1"))->showStatusText(w.main.menuBar());
    QCOMPARE(bar->currentMessage(), QStringLiteral("Turns every fourth move into a put"));
    QStatusTipEvent left{QString()};
    QApplication::sendEvent(w.main.menuBar(), &left);
    QCOMPARE(bar->currentMessage(), QString());
}

void MainWindowTest::typingUpdatesTheStatusBar() {
    Window w;
    OpenScript(w, "#c\r\nmove n\r\n");
    QCOMPARE(w.main.StatusText(0), QStringLiteral("Lines: 1"));
    QCOMPARE(w.main.StatusText(1), QString());
    QVERIFY(!Item(w.main, QStringLiteral("Save1"))->isEnabled());

    ScriptBox* script = Script(w.main);
    QTest::keyClick(script, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(script, QStringLiteral("move s"));
    QCOMPARE(w.main.StatusText(0), QStringLiteral("Lines: 2"));
    QCOMPARE(w.main.StatusText(1), QStringLiteral("Modified"));
    QVERIFY(Item(w.main, QStringLiteral("Save1"))->isEnabled());

    Window v;
    OpenScript(v, "#c\r\nmove n\r\n");
    QTest::keyClicks(Comment(v.main), QStringLiteral("x"));
    QCOMPARE(v.main.StatusText(0), QStringLiteral("Lines: 1"));
    QCOMPARE(v.main.StatusText(1), QStringLiteral("Modified"));
    QVERIFY(Item(v.main, QStringLiteral("Save1"))->isEnabled());
}

void MainWindowTest::modifiedFollowsTheUndoHistory_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("modified");
    const struct {
        const char* name;
        QStringList steps;
        bool modified;
    } rows[] = {
        {"typed", {"type"}, true},
        {"typed and undone", {"type", "undo"}, false},
        {"undone and redone", {"type", "undo", "redo"}, true},
        {"typed and rubbed out", {"type", "backspace"}, true},
        {"saved", {"type", "save"}, false},
        {"undone after a save", {"type", "save", "undo"}, true},
        {"undone and redone after a save", {"type", "save", "undo", "redo"}, false},
        {"a tool", {"tool"}, true},
        {"a tool undone", {"tool", "undo"}, false},
        {"the comment", {"comment"}, true},
        {"the comment and the script undone", {"comment", "type", "undo"}, true},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.steps << row.modified;
}

void MainWindowTest::modifiedFollowsTheUndoHistory() {
    QFETCH(QStringList, steps);
    QFETCH(bool, modified);
    Window w;
    OpenScript(w, "#c\r\nmove n");
    ScriptBox* script = Script(w.main);
    const std::map<QString, std::function<void()>> act = {
        {QStringLiteral("type"), [&] { QTest::keyClicks(script, QStringLiteral("x")); }},
        {QStringLiteral("backspace"), [&] { QTest::keyClick(script, Qt::Key_Backspace); }},
        {QStringLiteral("undo"), [&] { QTest::keyClick(script, Qt::Key_Z, Qt::ControlModifier); }},
        {QStringLiteral("redo"), [&] { script->redo(); }},
        {QStringLiteral("save"), [&] { w.main.Save1Click(); }},
        {QStringLiteral("tool"),
         [&] { Item(w.main, QStringLiteral("ReverseScript1"))->trigger(); }},
        {QStringLiteral("comment"),
         [&] { QTest::keyClicks(Comment(w.main), QStringLiteral("y")); }},
    };
    for (const QString& step : steps) {
        act.at(step)();
        QCoreApplication::processEvents();
    }
    QCOMPARE(Item(w.main, QStringLiteral("Save1"))->isEnabled(), modified);
    QCOMPARE(w.main.StatusText(1), modified ? QStringLiteral("Modified") : QString());
    // The close asks exactly when there is something to save.
    w.questions.answers.push_back(QStringLiteral("no"));
    w.main.Close1Click();
    QCOMPARE(!w.questions.asked.filter(QStringLiteral("Save your changes?")).isEmpty(), modified);
}

void MainWindowTest::theCaretsLineAndColumnAreShown() {
    Window w;
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    // The box tells where its caret is when it draws it anew.
    auto caret = [&w] { return w.main.findChild<QLabel*>(QStringLiteral("sBarCaret"))->text(); };
    QTRY_COMPARE(caret(), QString());
    OpenScript(w, "#c\r\nmove n\r\nput w");
    QTRY_COMPARE(caret(), QStringLiteral("Ln 1, Col 1"));
    ScriptBox* script = Script(w.main);
    QTest::keyClick(script, Qt::Key_End);
    QTRY_COMPARE(caret(), QStringLiteral("Ln 1, Col 7"));
    // Columns count characters, one outside the BMP too, and a tab goes to the next multiple
    // of 8.
    QTest::keyClick(script, Qt::Key_Down);
    QTest::keyClick(script, Qt::Key_Home);
    script->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, "\xC3\xA9\xF0\x9F\x98\x80");
    QTRY_COMPARE(caret(), QStringLiteral("Ln 2, Col 3"));
    QTest::keyClick(script, Qt::Key_Tab);
    QTRY_COMPARE(caret(), QStringLiteral("Ln 2, Col 9"));
    // A tool holds the window while it runs; the place shows again once it is through.
    script->setCursorPosition(0, 0);
    Item(w.main, QStringLiteral("ReverseScript1"))->trigger();
    QTRY_COMPARE(caret(), QStringLiteral("Ln 1, Col 1"));
    w.questions.answers.push_back(QStringLiteral("no"));
    w.main.Close1Click();
    QTRY_COMPARE(caret(), QString());
    OpenScript(w, "#c\r\nmove n");
    QTRY_COMPARE(caret(), QStringLiteral("Ln 1, Col 1"));
}

// A key costs the window one drawing, the box's line and its marks with the caret's panel, and the
// status bar no new layout, which the caret's panel would otherwise ask for at every key.
void MainWindowTest::aKeyDrawsItsLineOnceAndLaysOutNoPanel() {
    Window w;
    if (!Item(w.main, QStringLiteral("ShowCommands1"))->isChecked())
        Item(w.main, QStringLiteral("ShowCommands1"))->trigger();
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    OpenScript(w, "#c\r\nmove n\r\nput w");
    ScriptBox* script = Script(w.main);
    // No blinking caret to draw meanwhile.
    script->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL);
    QTest::keyClick(script, Qt::Key_End);
    auto caret = [&w] { return w.main.findChild<QLabel*>(QStringLiteral("sBarCaret"))->text(); };
    QTRY_COMPARE(caret(), QStringLiteral("Ln 1, Col 7"));
    QTest::qWait(100);
    const EventCount paints(script->viewport(), QEvent::Paint);
    const EventCount layouts(w.main.findChild<QStatusBar*>(QStringLiteral("sBar")),
                             QEvent::LayoutRequest);
    const EventCount drawings(&w.main, QEvent::UpdateRequest);
    for (const char* typed : {"e", "x"}) {
        const int before = paints.count;
        QTest::keyClicks(script, QString::fromLatin1(typed));
        // Shown by the time the key is through, before the box is drawn.
        QCOMPARE(caret(),
                 before == 0 ? QStringLiteral("Ln 1, Col 8") : QStringLiteral("Ln 1, Col 9"));
        QTRY_VERIFY(paints.count > before);
        QTest::qWait(100); // for any drawing more
    }
    QCOMPARE(paints.count, 2);
    QCOMPARE(drawings.count, 2);
    QCOMPARE(layouts.count, 0);
}

void MainWindowTest::lineCountFollowsTheBlocks() {
    Window w;
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"a\r\n", 1}, {"a\r\nb", 2}, {"\r\n", 1}, {"a\r\n\r\n", 2}};
    for (const auto& [text, count] : cases) {
        Script(w.main)->SetScript(ScriptText(QString::fromLatin1(text)));
        QCOMPARE(w.main.StatusText(0), QStringLiteral("Lines: %1").arg(count));
    }
}

void MainWindowTest::breaksAreRealLineBreaks() {
    Window w;
    OpenScript(w, "#c\r\n");
    ScriptBox* script = Script(w.main);
    QTest::keyClicks(script, QStringLiteral("a"));
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, QStringLiteral("b"));
    QTest::keyClick(script, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(script, QString(QChar(0xA0)) + QStringLiteral("c"));
    QCOMPARE(w.main.Script().Text(),
             QString(QStringLiteral("a\r\nb\r\n") + QChar(0xA0) + QStringLiteral("c")));
    QApplication::clipboard()->setText(QStringLiteral("1\r2\n3\r\n4"));
    QTest::keyClick(script, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Text().count(QStringLiteral("\r\n")), 5);

    CommentBox* comment = Comment(w.main);
    comment->clear();
    QTest::keyClicks(comment, QStringLiteral("x"));
    QTest::keyClick(comment, Qt::Key_Return);
    QTest::keyClicks(comment, QStringLiteral("y"));
    QCOMPARE(w.main.Comment(), QStringLiteral("xy"));
    // The comment is one line, as a file keeps it: no Enter breaks it, and a pasted break is a
    // space.
    for (Qt::KeyboardModifier modifier :
         {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier})
        QTest::keyClick(comment, Qt::Key_Return, modifier);
    QTest::keyClicks(comment, QStringLiteral("z"));
    QCOMPARE(w.main.Comment(), QStringLiteral("xyz"));
    QApplication::clipboard()->setText(QStringLiteral("1\r\n2\u20293"));
    comment->paste();
    QCOMPARE(w.main.Comment(), QStringLiteral("xyz1 2 3"));
}

void MainWindowTest::toolFromTheMenuIsOneUndoStep() {
    Window w;
    OpenScript(w, "#c\r\nmove n\r\nmove sneak e\r\nput w\r\nmove go up");
    Item(w.main, QStringLiteral("ReverseScript1"))->trigger();
    QCOMPARE(w.main.Script().Text(),
             QStringLiteral("move go down\r\nput w\r\nmove sneak w\r\nmove s\r\n"));
    QCOMPARE(w.main.StatusText(1), QStringLiteral("Modified"));
    QCOMPARE(w.main.StatusText(0), QStringLiteral("Lines: 4"));
    QVERIFY(Item(w.main, QStringLiteral("Save1"))->isEnabled());
    QVERIFY(w.main.isEnabled());
    Script(w.main)->setFocus();
    QTest::keyClick(Script(w.main), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Text(),
             QStringLiteral("move n\r\nmove sneak e\r\nput w\r\nmove go up"));
    QCOMPARE(w.main.StatusText(0), QStringLiteral("Lines: 4"));
    QVERIFY(!Script(w.main)->isUndoAvailable());
}

void MainWindowTest::toolThatChangesNothingLeavesTheScriptUnmodified() {
    Window w;
    OpenScript(w, "#c\r\n\r\n\r\n\r\n");
    Item(w.main, QStringLiteral("ReverseScript1"))->trigger();
    Item(w.main, QStringLiteral("Fast1"))->trigger();
    QVERIFY(!Item(w.main, QStringLiteral("Save1"))->isEnabled());
    QCOMPARE(w.main.StatusText(1), QString());
}

void MainWindowTest::pictureIsPlacedAndShownOnlyWhileMaximized() {
    QCOMPARE(TFrmMain::PicturePlace(QSize(1024, 768)), QPoint(415, 225));
    Window w;
    QWidget* picture = w.main.findChild<QWidget*>(QStringLiteral("PicVlk"));
    QCOMPARE(picture->size(), QSize(187, 197));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768)); // the test's screen
    QCOMPARE(picture->pos(), QPoint(415, 225));
    w.main.show();
    QVERIFY(w.main.isMaximized());
    QVERIFY(picture->isVisible());
    w.main.showNormal();
    QTRY_VERIFY(!picture->isVisible());
    w.main.showMaximized();
    QTRY_VERIFY(picture->isVisible());
    // It never hides a script: only the closed window shows it.
    OpenScript(w, "#c\r\nmove n");
    QVERIFY(!picture->isVisible());
    w.main.Close1Click();
    QVERIFY(picture->isVisible());
}

void MainWindowTest::failureShowsTheErrorBoxWithItsReasonAndFullStop() {
    Window w;
    const QString missing = w.folder.Path(QStringLiteral("gone.vlk"));
    w.questions.answers.push_back(missing);
    w.main.Open1Click();
    // The reason in the message itself, as the command line says it: the system's own words.
    QCOMPARE(w.questions.errors.size(), 1);
    const QString said = w.questions.errors.front();
    const QString opening = QStringLiteral("Cannot open file %1: ").arg(missing);
    QVERIFY2(said.startsWith(opening) && said.size() > opening.size() + 1 && said.endsWith(u'.'),
             qPrintable(said));
    QCOMPARE(w.main.windowTitle(), QStringLiteral("Morvane's Script Velkar"));
}

void MainWindowTest::aCloseDuringAToolWaitsForItsEnd() {
    // Records whether the window could take an answer when it was asked.
    struct WatchingQuestions : ScriptedQuestions {
        TFrmMain* main = nullptr;
        QList<bool> answerable;
        Answer AskYesNoCancel(const QString& question) override {
            answerable << (main->isEnabled() && !main->Meter()->isVisible());
            return ScriptedQuestions::AskYesNoCancel(question);
        }
    };
    TempFolder folder;
    WatchingQuestions questions;
    TFrmMain main(folder.Path(QStringLiteral("s.reg")), &questions);
    questions.main = &main;
    const QString path = folder.Path(QStringLiteral("s.vlk"));
    WriteBytes(path, "#c\r\nmove n\r\nput w");
    questions.answers = {path, QStringLiteral("no")};
    main.Open1Click();
    main.show();
    QTest::keyClicks(Script(main), QStringLiteral("x"));
    // The window manager's close request arrives while the meter shows.
    QCoreApplication::postEvent(&main, new QCloseEvent);
    Item(main, QStringLiteral("ReverseScript1"))->trigger();
    QTRY_VERIFY(!main.isVisible());
    QCOMPARE(questions.asked.last(), QStringLiteral("Save your changes?"));
    QCOMPARE(questions.answerable, QList<bool>{true});
    QCOMPARE(ReadBytes(path), QByteArray("#c\r\nmove n\r\nput w"));
}

void MainWindowTest::thePanelsShowTheCommentAndTheStatusWhole() {
    Window w;
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    CommentBox* comment = Comment(w.main);
    const int line = comment->sizeHint().height();
    QVERIFY2(comment->height() >= line, qPrintable(QString::number(comment->height())));
    auto* bar = w.main.findChild<QWidget*>(QStringLiteral("sBar"));
    QVERIFY(bar->height() >= bar->sizeHint().height());
    // Never below the design height of 26.
    for (const char* panel : {"Panel2", "Panel3"})
        QVERIFY(w.main.findChild<QWidget*>(QString::fromLatin1(panel))->height() >= 26);
}

void MainWindowTest::shortenWalkSaysHowManyLinesWentAndIsOneUndoStep() {
    Window w;
    OpenScript(w, "#c\r\nmove n\r\nmove e\r\nmove w\r\nmove s\r\nlook\r\nmove e");
    Item(w.main, QStringLiteral("ShortenWalk1"))->trigger();
    QCOMPARE(w.main.Script().Text(), QStringLiteral("look\r\nmove e"));
    auto* bar = w.main.findChild<QStatusBar*>(QStringLiteral("sBar"));
    QCOMPARE(bar->currentMessage(), QStringLiteral("Shortened: 4 lines"));
    QTest::keyClick(Script(w.main), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Text(),
             QStringLiteral("move n\r\nmove e\r\nmove w\r\nmove s\r\nlook\r\nmove e"));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
