// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        bar->addMenu(menu);
    else
        static_cast<QMenu*>(parent)->addMenu(menu);
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

MainMenuItems BuildMainMenu(QMenuBar* bar) {
    bar->setObjectName(QStringLiteral("MainMenu1"));
    MainMenuItems m{};

    QMenu* file = AddMenu(bar, "File1", QCoreApplication::translate("MenuBar", "&File"));
    m.New1 = AddItem(file, "New1", QCoreApplication::translate("FileMenu", "&New"),
                     QKeySequence(Qt::CTRL | Qt::Key_N));
    m.Open1 = AddItem(file, "Open1", QCoreApplication::translate("FileMenu", "&Open"),
                      QKeySequence(Qt::CTRL | Qt::Key_O));
    //: The submenu of the last five files opened.
    QMenu* reopen = AddMenu(file, "Reopen", QCoreApplication::translate("FileMenu", "&Reopen"));
    m.Reopen = reopen->menuAction();
    for (int k = 0; k < 5; ++k) {
        const QByteArray name = "Reopen" + QByteArray::number(k + 1);
        m.ReopenItems[size_t(k)] =
            AddItem(reopen, name.constData(), QStringLiteral("&%1").arg(k + 1));
        m.ReopenItems[size_t(k)]->setVisible(false);
    }
    // Qt 6.4 makes a popup's native window when it first pops up; the Reopen submenu, all of
    // whose items may be hidden then, would get one of 0 x 0 pixels, which X refuses, and never
    // pop up again. Made now, at its default size, it shows once it has items.
    reopen->winId();
    //: Closes the script, not the program.
    m.Close1 = AddItem(file, "Close1", QCoreApplication::translate("FileMenu", "&Close"));
    AddSeparator(file, "N1");
    m.Save1 = AddItem(file, "Save1", QCoreApplication::translate("FileMenu", "&Save"),
                      QKeySequence(Qt::CTRL | Qt::Key_S));
    m.SaveAs1 = AddItem(file, "SaveAs1", QCoreApplication::translate("FileMenu", "Save &As"));
    AddSeparator(file, "N2");
    //: Ends the program.
    m.Exit1 = AddItem(file, "Exit1", QCoreApplication::translate("FileMenu", "E&xit"));

    // Edit acts on the box that has the focus, as the boxes' own keys do.
    QMenu* edit = AddMenu(bar, "Edit1", QCoreApplication::translate("MenuBar", "&Edit"));
    m.Edit1 = edit->menuAction();
    m.Undo1 = AddItem(edit, "Undo1", QCoreApplication::translate("EditMenu", "&Undo"),
                      QKeySequence::Undo);
    m.Redo1 = AddItem(edit, "Redo1", QCoreApplication::translate("EditMenu", "&Redo"),
                      QKeySequence::Redo);
    m.Cut1 =
        AddItem(edit, "Cut1", QCoreApplication::translate("EditMenu", "Cu&t"), QKeySequence::Cut);
    m.Copy1 = AddItem(edit, "Copy1", QCoreApplication::translate("EditMenu", "&Copy"),
                      QKeySequence::Copy);
    m.Paste1 = AddItem(edit, "Paste1", QCoreApplication::translate("EditMenu", "&Paste"),
                       QKeySequence::Paste);
    m.DeleteText1 = AddItem(edit, "DeleteText1", QCoreApplication::translate("EditMenu", "&Delete"),
                            QKeySequence::Delete);
    m.SelectAll1 =
        AddItem(edit, "SelectAll1", QCoreApplication::translate("EditMenu", "Select &All"),
                QKeySequence::SelectAll);
    AddSeparator(edit, "N6");
    m.Find1 = AddItem(edit, "Find1", QCoreApplication::translate("EditMenu", "&Find..."),
                      QKeySequence(Qt::CTRL | Qt::Key_F));
    m.FindNext1 = AddItem(edit, "FindNext1", QCoreApplication::translate("EditMenu", "Find &Next"),
                          QKeySequence(Qt::Key_F3));
    m.FindPrevious1 =
        AddItem(edit, "FindPrevious1", QCoreApplication::translate("EditMenu", "Find Pr&evious"),
                QKeySequence(Qt::SHIFT | Qt::Key_F3));
    m.Replace1 = AddItem(edit, "Replace1", QCoreApplication::translate("EditMenu", "Rep&lace..."),
                         QKeySequence(Qt::CTRL | Qt::Key_H));
    m.GoToLine1 =
        AddItem(edit, "GoToLine1", QCoreApplication::translate("EditMenu", "&Go to Line..."),
                QKeySequence(Qt::CTRL | Qt::Key_G));
    AddSeparator(edit, "N7");
    //: Goes to the next line that Reverse Script could not turn round and kept as it was.
    m.NextKeptLine1 =
        AddItem(edit, "NextKeptLine1", QCoreApplication::translate("EditMenu", "Next &Kept Line"),
                QKeySequence(Qt::Key_F8));
    //: Goes to the previous line that Reverse Script kept as it was.
    m.PreviousKeptLine1 = AddItem(edit, "PreviousKeptLine1",
                                  QCoreApplication::translate("EditMenu", "Pre&vious Kept Line"),
                                  QKeySequence(Qt::SHIFT | Qt::Key_F8));

    QMenu* view = AddMenu(bar, "View1", QCoreApplication::translate("MenuBar", "&View"));
    m.LineNumbers1 =
        AddItem(view, "LineNumbers1", QCoreApplication::translate("ViewMenu", "&Line Numbers"));
    //: Draws every line by what the tools make of it: movements, puts and lines no tool knows.
    m.ShowCommands1 =
        AddItem(view, "ShowCommands1", QCoreApplication::translate("ViewMenu", "Show &Commands"));
    //: Makes spaces and tabs visible.
    m.ShowSpaces1 =
        AddItem(view, "ShowSpaces1", QCoreApplication::translate("ViewMenu", "Show &Spaces"));
    //: Shows the map of the script's walk beside the script.
    m.Map1 = AddItem(view, "Map1", QCoreApplication::translate("ViewMenu", "&Map"),
                     QKeySequence(Qt::Key_F9));
    for (QAction* item : {m.LineNumbers1, m.ShowCommands1, m.ShowSpaces1, m.Map1})
        item->setCheckable(true);

    QMenu* options = AddMenu(bar, "Options1", QCoreApplication::translate("MenuBar", "&Options"));
    //: What the program shows when it starts: the submenu's three choices.
    QMenu* startUp =
        AddMenu(options, "StartUp1", QCoreApplication::translate("OptionsMenu", "&Start-Up"));
    auto* group = new QActionGroup(startUp);
    group->setExclusive(true);
    //: At start-up: no dialog.
    m.NoDialog1 =
        AddItem(startUp, "NoDialog1", QCoreApplication::translate("StartUpMenu", "&No Dialog"));
    AddSeparator(startUp, "N4");
    //: At start-up: the dialog that opens a file.
    m.ShowOpenFileDialog1 =
        AddItem(startUp, "ShowOpenFileDialog1",
                QCoreApplication::translate("StartUpMenu", "&Open File Dialog"));
    //: At start-up: the dialog that names a new file.
    m.ShowNewFileDialog1 = AddItem(startUp, "ShowNewFileDialog1",
                                   QCoreApplication::translate("StartUpMenu", "N&ew File Dialog"));
    for (QAction* item : {m.NoDialog1, m.ShowOpenFileDialog1, m.ShowNewFileDialog1}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    m.NoDialog1->setChecked(true);

    QMenu* tools = AddMenu(bar, "Tools1", QCoreApplication::translate("MenuBar", "&Tools"));
    //: Rewrites the script as the way back: the last step first, each one turned round.
    m.ReverseScript1 = AddItem(tools, "ReverseScript1",
                               QCoreApplication::translate("ToolsMenu", "&Reverse Script"));
    AddSeparator(tools, "N3");
    //: The submenu that puts a prefix before every line.
    QMenu* insert = AddMenu(tools, "Insert1", QCoreApplication::translate("ToolsMenu", "&Insert"));
    m.Insert1 = insert->menuAction();
    //: The prefix "put ": a script's own word, which may stay as it is.
    m.InsertPut1 = AddItem(insert, "InsertPut1", QCoreApplication::translate("InsertMenu", "&Put"));
    //: The prefix "move ": a script's own word, which may stay as it is.
    m.InsertMove1 =
        AddItem(insert, "InsertMove1", QCoreApplication::translate("InsertMenu", "&Move"));
    //: The prefix "move sneak ": a script's own words, which may stay as they are.
    m.InsertMoveSneak1 = AddItem(insert, "InsertMoveSneak1",
                                 QCoreApplication::translate("InsertMenu", "Move &Sneak"));
    QMenu* remove = AddMenu(tools, "Delete1", QCoreApplication::translate("ToolsMenu", "&Delete"));
    m.Delete1 = remove->menuAction();
    //: The prefix "put ": a script's own word, which may stay as it is.
    m.DeletePut1 = AddItem(remove, "DeletePut1", QCoreApplication::translate("DeleteMenu", "&Put"));
    //: The prefix "move ": a script's own word, which may stay as it is.
    m.DeleteMove1 =
        AddItem(remove, "DeleteMove1", QCoreApplication::translate("DeleteMenu", "&Move"));
    //: The prefix "sneak ": a script's own word, which may stay as it is.
    m.DeleteSneak1 =
        AddItem(remove, "DeleteSneak1", QCoreApplication::translate("DeleteMenu", "&Sneak"));
    //: The prefix "move sneak ": a script's own words, which may stay as they are.
    m.DeleteMoveSneak1 = AddItem(remove, "DeleteMoveSneak1",
                                 QCoreApplication::translate("DeleteMenu", "Move S&neak"));
    //: Removes the empty line between each two lines.
    m.DeleteDoubleSpacing1 = AddItem(remove, "DeleteDoubleSpacing1",
                                     QCoreApplication::translate("DeleteMenu", "&Double Spacing"));
    QMenu* change = AddMenu(tools, "Change1", QCoreApplication::translate("ToolsMenu", "&Change"));
    m.Change1 = change->menuAction();
    //: Changes "put" at the start of every line to "move".
    m.ChangePutToMove1 = AddItem(change, "ChangePutToMove1",
                                 QCoreApplication::translate("ChangeMenu", "&Put To Move"));
    //: Changes "move" at the start of every line to "put".
    m.ChangeMoveToPut1 = AddItem(change, "ChangeMoveToPut1",
                                 QCoreApplication::translate("ChangeMenu", "&Move To Put"));
    AddSeparator(tools, "N5");
    //: The submenu that rewrites the script to run faster, at three speeds.
    QMenu* turbo = AddMenu(tools, "TurboScripting1",
                           QCoreApplication::translate("ToolsMenu", "&Turbo Scripting"));
    m.TurboScripting1 = turbo->menuAction();
    m.Fast1 = AddItem(turbo, "Fast1", QCoreApplication::translate("TurboMenu", "&Fast"));
    //: Spelt so on purpose, as users know it; the meaning is "Really Fast".
    m.RealyFast1 =
        AddItem(turbo, "RealyFast1", QCoreApplication::translate("TurboMenu", "&Realy Fast"));
    m.ExtremelyFast1 = AddItem(turbo, "ExtremelyFast1",
                               QCoreApplication::translate("TurboMenu", "&Extremely Fast!"));

    QMenu* help = AddMenu(bar, "Help1", QCoreApplication::translate("MenuBar", "&Help"));
    m.About1 = AddItem(help, "About1", QCoreApplication::translate("HelpMenu", "&About..."));

    for (QAction* item : {m.Close1,        m.Save1,
                          m.SaveAs1,       m.ReverseScript1,
                          m.Insert1,       m.Delete1,
                          m.Change1,       m.TurboScripting1,
                          m.Undo1,         m.Redo1,
                          m.Cut1,          m.Copy1,
                          m.Paste1,        m.DeleteText1,
                          m.SelectAll1,    m.Find1,
                          m.FindNext1,     m.FindPrevious1,
                          m.Replace1,      m.GoToLine1,
                          m.NextKeptLine1, m.PreviousKeptLine1})
        item->setEnabled(false);
    return m;
}
