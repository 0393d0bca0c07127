// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"

#include "files/RecentFiles.h"
#include "platform/FileName.h"
#include "tools/ToolTable.h"
#include "ui/Main.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <type_traits>

namespace {

QString translate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Who enables an item: nobody, as it always acts; the open state; or the part that owns what it
// acts on.
enum class Enabled { Always, WhileOpen, ByOwner };

// Adds the rows of the menu, each item connected to its handler in the window.
class MenuRows {
public:
    MenuRows(TFrmMain* window, MainMenuItems& items) : window_(window), items_(items) {}

    QMenu* Submenu(QWidget* parent, const char* name, const QString& caption, const QString& tip,
                   Enabled enabled = Enabled::Always) {
        auto* menu = new QMenu(caption, parent);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setStatusTip(tip);
        if (auto* bar = qobject_cast<QMenuBar*>(parent))
            bar->addMenu(menu);
        else
            static_cast<QMenu*>(parent)->addMenu(menu);
        Start(menu->menuAction(), enabled);
        return menu;
    }

    template <typename Slot>
    QAction* Item(QMenu* menu, const char* name, const QString& caption, const QString& tip,
                  const QList<QKeySequence>& shortcuts, Slot handler,
                  Enabled enabled = Enabled::Always) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setStatusTip(tip);
        action->setShortcuts(shortcuts);
        // The part that owns what an item acts on connects it itself.
        if constexpr (!std::is_null_pointer_v<Slot>)
            QObject::connect(action, &QAction::triggered, window_, handler);
        Start(action, enabled);
        return action;
    }

    template <typename Slot>
    QAction* Check(QMenu* menu, const char* name, const QString& caption, const QString& tip,
                   const QList<QKeySequence>& shortcuts, Slot handler) {
        QAction* action = Item(menu, name, caption, tip, shortcuts, handler);
        action->setCheckable(true);
        return action;
    }

    // The items of the tools the table puts in the menu. A submenu's items go with the
    // submenu, which is enabled while a script is open.
    void Tools(QMenu* menu, ToolMenu place) {
        for (const ToolRow* row : ToolsIn(place)) {
            const auto run = [window = window_, tool = row->tool] { window->RunTool(tool); };
            Item(menu, row->item, ToolCaption(*row), ToolStatusTip(*row), {}, run,
                 place == ToolMenu::Tools ? Enabled::WhileOpen : Enabled::Always);
        }
    }

    static void Separator(QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    }

private:
    void Start(QAction* action, Enabled enabled) {
        action->setEnabled(enabled == Enabled::Always);
        if (enabled == Enabled::WhileOpen)
            items_.whileOpen.push_back(action);
    }

    TFrmMain* window_;
    MainMenuItems& items_;
};

constexpr auto Open = Enabled::WhileOpen;
constexpr auto Owned = Enabled::ByOwner;
const QList<QKeySequence> None;

QList<QKeySequence> Key(QKeyCombination key) { return {QKeySequence(key)}; }
// The platform's first key for the command, as the boxes take it themselves.
QList<QKeySequence> First(QKeySequence::StandardKey key) { return {QKeySequence(key)}; }
// Every key the platform gives the command, none where it gives none.
QList<QKeySequence> Standard(QKeySequence::StandardKey key) {
    return QKeySequence::keyBindings(key);
}
// A key that works under every platform theme's key scheme, then the scheme's own ones: some
// schemes give the command another key or none.
QList<QKeySequence> FixedAnd(QKeyCombination fixed, QKeySequence::StandardKey key) {
    QList<QKeySequence> keys{QKeySequence(fixed)};
    for (const QKeySequence& own : QKeySequence::keyBindings(key))
        if (!keys.contains(own))
            keys.append(own);
    return keys;
}

} // namespace

void MainMenuItems::SetOpen(bool open) const {
    for (QAction* item : whileOpen)
        item->setEnabled(open);
}

void MainMenuItems::CheckStartUp(qint32 mode) const {
    QAction* items[] = {NoDialog1, ShowOpenFileDialog1, ShowNewFileDialog1};
    items[mode]->setChecked(true);
}

void MainMenuItems::ShowRecentFiles(const RecentFileList& recent) const {
    for (int k = 0; k < RecentFileList::SlotCount; ++k) {
        QAction* item = ReopenItems[size_t(k)];
        const QString& path = recent.paths[size_t(k)];
        item->setVisible(!path.isEmpty());
        item->setText(RecentCaption(k + 1, ShownFileName(path)));
    }
}

MainMenuItems BuildMainMenu(QMenuBar* bar, TFrmMain* window) {
    bar->setObjectName(QStringLiteral("MainMenu1"));
    MainMenuItems m{};
    MenuRows rows(window, m);
    using W = TFrmMain;

    QMenu* file = rows.Submenu(bar, "File1", translate("MenuBar", "&File"),
                               translate("FileMenu", "Makes, opens, saves and closes scripts"));
    m.New1 = rows.Item(file, "New1", translate("FileMenu", "&New"),
                       translate("FileMenu", "Starts a new script under a name you choose"),
                       Key(Qt::CTRL | Qt::Key_N), &W::New1Click);
    m.Open1 = rows.Item(file, "Open1", translate("FileMenu", "&Open"),
                        translate("FileMenu", "Opens a script or command file"),
                        Key(Qt::CTRL | Qt::Key_O), &W::Open1Click);
    //: The submenu of the last five files opened.
    QMenu* reopen = rows.Submenu(file, "Reopen", translate("FileMenu", "&Reopen"),
                                 translate("FileMenu", "Opens one of the last files again"));
    m.Reopen = reopen->menuAction();
    const QString again = translate("FileMenu", "Opens this file again");
    m.ReopenItems = {
        rows.Item(reopen, "Reopen1", QStringLiteral("&1"), again, None, &W::Reopen1Click),
        rows.Item(reopen, "Reopen2", QStringLiteral("&2"), again, None, &W::Reopen2Click),
        rows.Item(reopen, "Reopen3", QStringLiteral("&3"), again, None, &W::Reopen3Click),
        rows.Item(reopen, "Reopen4", QStringLiteral("&4"), again, None, &W::Reopen4Click),
        rows.Item(reopen, "Reopen5", QStringLiteral("&5"), again, None, &W::Reopen5Click)};
    for (QAction* item : m.ReopenItems)
        item->setVisible(false);
    // Qt 6.4 makes a popup's native window when it first pops up; the Reopen submenu, all of
    // whose items may be hidden then, would get one of 0 x 0 pixels, which X refuses, and never
    // pop up again. Made now, at its default size, it shows once it has items.
    reopen->winId();
    //: Reads a file that holds a speedwalk of a MUD client and puts its steps in the script.
    m.ImportSpeedwalk1 =
        rows.Item(file, "ImportSpeedwalk1", translate("FileMenu", "&Import Speedwalk..."),
                  translate("FileMenu", "Puts the steps of a speedwalk file in the script"), None,
                  nullptr, Open);
    //: Closes the script, not the program.
    m.Close1 =
        rows.Item(file, "Close1", translate("FileMenu", "&Close"),
                  translate("FileMenu", "Closes the script, asking first to save changes"),
                  FixedAnd(Qt::CTRL | Qt::Key_W, QKeySequence::Close), &W::Close1Click, Open);
    MenuRows::Separator(file, "N1");
    // Save is enabled while there is something to write: changes, or a script not yet a file.
    m.Save1 = rows.Item(file, "Save1", translate("FileMenu", "&Save"),
                        translate("FileMenu", "Saves the script and its comment"),
                        Key(Qt::CTRL | Qt::Key_S), &W::Save1Click, Owned);
    m.SaveAs1 = rows.Item(file, "SaveAs1", translate("FileMenu", "Save &As"),
                          translate("FileMenu", "Saves the script under a new name"),
                          Standard(QKeySequence::SaveAs), &W::SaveAs1Click, Open);
    MenuRows::Separator(file, "N2");
    //: Ends the program.
    m.Exit1 = rows.Item(file, "Exit1", translate("FileMenu", "E&xit"),
                        translate("FileMenu", "Ends the program, asking first to save changes"),
                        FixedAnd(Qt::CTRL | Qt::Key_Q, QKeySequence::Quit), &W::Exit1Click);

    // Edit acts on the box that has the focus, as the boxes' own keys do; the edit commands
    // enable its first items.
    QMenu* edit = rows.Submenu(bar, "Edit1", translate("MenuBar", "&Edit"),
                               translate("EditMenu", "Edits the box that has the focus"));
    m.Edit1 = edit->menuAction();
    m.Undo1 = rows.Item(edit, "Undo1", translate("EditMenu", "&Undo"),
                        translate("EditMenu", "Takes back the last change"),
                        First(QKeySequence::Undo), nullptr, Owned);
    m.Redo1 = rows.Item(edit, "Redo1", translate("EditMenu", "&Redo"),
                        translate("EditMenu", "Makes the change taken back again"),
                        First(QKeySequence::Redo), nullptr, Owned);
    m.Cut1 = rows.Item(edit, "Cut1", translate("EditMenu", "Cu&t"),
                       translate("EditMenu", "Moves the selected text to the clipboard"),
                       First(QKeySequence::Cut), nullptr, Owned);
    m.Copy1 = rows.Item(edit, "Copy1", translate("EditMenu", "&Copy"),
                        translate("EditMenu", "Copies the selected text to the clipboard"),
                        First(QKeySequence::Copy), nullptr, Owned);
    //: Writes the script in the speedwalk notation of a MUD client, for the clipboard.
    m.CopyAsSpeedwalk1 =
        rows.Item(edit, "CopyAsSpeedwalk1", translate("EditMenu", "Cop&y as Speedwalk..."),
                  translate("EditMenu", "Copies the script as a MUD client's speedwalk"), None,
                  nullptr, Open);
    m.Paste1 = rows.Item(edit, "Paste1", translate("EditMenu", "&Paste"),
                         translate("EditMenu", "Puts the clipboard's text at the cursor"),
                         First(QKeySequence::Paste), nullptr, Owned);
    //: Reads the clipboard's speedwalk of a MUD client and puts its steps in the script.
    m.PasteSpeedwalk1 =
        rows.Item(edit, "PasteSpeedwalk1", translate("EditMenu", "Paste Speed&walk..."),
                  translate("EditMenu", "Puts the steps of the clipboard's speedwalk in the "
                                        "script"),
                  None, nullptr, Open);
    m.DeleteText1 = rows.Item(edit, "DeleteText1", translate("EditMenu", "&Delete"),
                              translate("EditMenu", "Deletes the selected text"),
                              First(QKeySequence::Delete), nullptr, Owned);
    m.SelectAll1 = rows.Item(edit, "SelectAll1", translate("EditMenu", "Select &All"),
                             translate("EditMenu", "Selects the whole text of the box"),
                             First(QKeySequence::SelectAll), nullptr, Owned);
    MenuRows::Separator(edit, "N6");
    m.Find1 = rows.Item(edit, "Find1", translate("EditMenu", "&Find..."),
                        translate("EditMenu", "Looks for a text in the script"),
                        Key(Qt::CTRL | Qt::Key_F), nullptr, Open);
    m.FindNext1 = rows.Item(edit, "FindNext1", translate("EditMenu", "Find &Next"),
                            translate("EditMenu", "Goes to the next place the text is found"),
                            Key(Qt::Key_F3), nullptr, Open);
    m.FindPrevious1 =
        rows.Item(edit, "FindPrevious1", translate("EditMenu", "Find Pr&evious"),
                  translate("EditMenu", "Goes to the place before where the text is found"),
                  Key(Qt::SHIFT | Qt::Key_F3), nullptr, Open);
    m.Replace1 = rows.Item(edit, "Replace1", translate("EditMenu", "Rep&lace..."),
                           translate("EditMenu", "Puts another text in place of what is found"),
                           Key(Qt::CTRL | Qt::Key_H), nullptr, Open);
    m.GoToLine1 =
        rows.Item(edit, "GoToLine1", translate("EditMenu", "&Go to Line..."),
                  translate("EditMenu", "Puts the cursor on the line of the number given"),
                  Key(Qt::CTRL | Qt::Key_G), &W::GoToLine1Click, Open);
    MenuRows::Separator(edit, "N7");
    // The kept report enables the kept lines' items while it is shown.
    //: Goes to the next line that Reverse Script could not turn round and kept as it was.
    m.NextKeptLine1 =
        rows.Item(edit, "NextKeptLine1", translate("EditMenu", "Next &Kept Line"),
                  translate("EditMenu", "Goes to the next line Reverse Script kept as it was"),
                  Key(Qt::Key_F8), nullptr, Owned);
    //: Goes to the previous line that Reverse Script kept as it was.
    m.PreviousKeptLine1 = rows.Item(
        edit, "PreviousKeptLine1", translate("EditMenu", "Pre&vious Kept Line"),
        translate("EditMenu", "Goes to the line before that Reverse Script kept as it was"),
        Key(Qt::SHIFT | Qt::Key_F8), nullptr, Owned);

    QMenu* view = rows.Submenu(bar, "View1", translate("MenuBar", "&View"),
                               translate("ViewMenu", "What the window shows of the script"));
    m.LineNumbers1 =
        rows.Check(view, "LineNumbers1", translate("ViewMenu", "&Line Numbers"),
                   translate("ViewMenu", "Shows each line's number beside it"), None, nullptr);
    //: Draws every line by what the tools make of it: movements, puts and lines no tool knows.
    m.ShowCommands1 = rows.Check(
        view, "ShowCommands1", translate("ViewMenu", "Show &Commands"),
        translate("ViewMenu", "Draws movements, puts and lines no tool knows each in a colour"),
        None, nullptr);
    //: Makes spaces and tabs visible.
    m.ShowSpaces1 =
        rows.Check(view, "ShowSpaces1", translate("ViewMenu", "Show &Spaces"),
                   translate("ViewMenu", "Makes spaces and tabs visible"), None, nullptr);
    //: Shows the map of the script's walk beside the script.
    m.Map1 = rows.Check(view, "Map1", translate("ViewMenu", "&Map"),
                        translate("ViewMenu", "Shows the map of the script's walk beside it"),
                        Key(Qt::Key_F9), nullptr);
    //: Opens a game's map file and asks for the room the script starts in, to check the script
    //: against it room by room.
    m.WorldMap1 =
        rows.Item(view, "WorldMap1", translate("ViewMenu", "&World Map..."),
                  translate("ViewMenu", "Checks the script room by room against a game's map file"),
                  None, nullptr, Open);
    m.NoWorldMap1 =
        rows.Item(view, "NoWorldMap1", translate("ViewMenu", "No Worl&d Map"),
                  translate("ViewMenu", "Stops checking the script against the world map"), None,
                  nullptr, Owned);
    m.HighlightLine1 = rows.Check(
        view, "HighlightLine1", translate("ViewMenu", "&Highlight Current Line"),
        translate("ViewMenu", "Gives the cursor's line a background of its own"), None, nullptr);
    MenuRows::Separator(view, "N8");
    m.ZoomIn1 = rows.Item(
        view, "ZoomIn1", translate("ViewMenu", "Zoom &In"),
        translate("ViewMenu", "Makes the boxes' text larger"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, nullptr);
    m.ZoomOut1 = rows.Item(view, "ZoomOut1", translate("ViewMenu", "Zoom &Out"),
                           translate("ViewMenu", "Makes the boxes' text smaller"),
                           Key(Qt::CTRL | Qt::Key_Minus), nullptr);
    m.ResetZoom1 = rows.Item(view, "ResetZoom1", translate("ViewMenu", "&Reset Zoom"),
                             translate("ViewMenu", "Gives the boxes' text its font's own size"),
                             Key(Qt::CTRL | Qt::Key_0), nullptr);
    m.Font1 = rows.Item(view, "Font1", translate("ViewMenu", "&Font..."),
                        translate("ViewMenu", "Chooses the boxes' fixed-pitch font and its size"),
                        None, nullptr);

    QMenu* options = rows.Submenu(bar, "Options1", translate("MenuBar", "&Options"),
                                  translate("OptionsMenu", "How the program starts"));
    //: What the program shows when it starts: the submenu's three choices.
    QMenu* startUp =
        rows.Submenu(options, "StartUp1", translate("OptionsMenu", "&Start-Up"),
                     translate("OptionsMenu", "Chooses what the program shows when it starts"));
    //: At start-up: no dialog.
    m.NoDialog1 = rows.Check(startUp, "NoDialog1", translate("StartUpMenu", "&No Dialog"),
                             translate("StartUpMenu", "Starts with no script and no dialog"), None,
                             &W::NoDialog1Click);
    MenuRows::Separator(startUp, "N4");
    //: At start-up: the dialog that opens a file.
    m.ShowOpenFileDialog1 =
        rows.Check(startUp, "ShowOpenFileDialog1", translate("StartUpMenu", "&Open File Dialog"),
                   translate("StartUpMenu", "Starts by asking for a script to open"), None,
                   &W::ShowOpenFileDialog1Click);
    //: At start-up: the dialog that names a new file.
    m.ShowNewFileDialog1 =
        rows.Check(startUp, "ShowNewFileDialog1", translate("StartUpMenu", "N&ew File Dialog"),
                   translate("StartUpMenu", "Starts by asking for the name of a new script"), None,
                   &W::ShowNewFileDialog1Click);
    auto* group = new QActionGroup(startUp);
    group->setExclusive(true);
    for (QAction* item : {m.NoDialog1, m.ShowOpenFileDialog1, m.ShowNewFileDialog1})
        group->addAction(item);
    m.NoDialog1->setChecked(true);
    MenuRows::Separator(options, "N9");
    //: Opens the dialog of the exits the way back knows beyond the compass, and the doors.
    m.Exits1 = rows.Item(options, "Exits1", translate("OptionsMenu", "&Exits..."),
                         translate("OptionsMenu", "Tells the way back the exits beyond the compass "
                                                  "and the lines that prepare a step"),
                         None, nullptr);

    QMenu* tools = rows.Submenu(bar, "Tools1", translate("MenuBar", "&Tools"),
                                translate("ToolsMenu", "Rewrites the whole script"));
    rows.Tools(tools, ToolMenu::Tools);
    //: Writes the way back that the world map gives, whatever the exits are called.
    m.WorldWayBack1 =
        rows.Item(tools, "WorldWayBack1", translate("ToolsMenu", "Way Back from the &World Map"),
                  translate("ToolsMenu", "Gives the way back by the world map's own exits"), None,
                  nullptr, Owned);
    MenuRows::Separator(tools, "N3");
    //: The submenu that puts a prefix before every line.
    rows.Tools(rows.Submenu(tools, "Insert1", translate("ToolsMenu", "&Insert"),
                            translate("ToolsMenu", "Puts a word before every line"), Open),
               ToolMenu::Insert);
    rows.Tools(rows.Submenu(tools, "Delete1", translate("ToolsMenu", "&Delete"),
                            translate("ToolsMenu", "Takes a word from the start of every line"),
                            Open),
               ToolMenu::Delete);
    rows.Tools(rows.Submenu(tools, "Change1", translate("ToolsMenu", "&Change"),
                            translate("ToolsMenu", "Changes the first word of every line"), Open),
               ToolMenu::Change);
    MenuRows::Separator(tools, "N5");
    //: The submenu that rewrites the script to run faster, at three speeds.
    rows.Tools(rows.Submenu(tools, "TurboScripting1", translate("ToolsMenu", "&Turbo Scripting"),
                            translate("ToolsMenu", "Rewrites the script to run faster"), Open),
               ToolMenu::TurboScripting);

    QMenu* help = rows.Submenu(bar, "Help1", translate("MenuBar", "&Help"),
                               translate("HelpMenu", "The manual and the program's version"));
    m.Contents1 = rows.Item(help, "Contents1", translate("HelpMenu", "&Contents"),
                            translate("HelpMenu", "Opens the manual of the program"),
                            Standard(QKeySequence::HelpContents), &W::Contents1Click);
    m.About1 = rows.Item(help, "About1", translate("HelpMenu", "&About..."),
                         translate("HelpMenu", "Shows the program's version and licence"), None,
                         &W::About1Click);
    return m;
}
