// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"

#include <QActionGroup>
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

    QMenu* file = AddMenu(bar, "File1", QStringLiteral("&File"));
    m.New1 = AddItem(file, "New1", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    m.Open1 = AddItem(file, "Open1", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    QMenu* reopen = AddMenu(file, "Reopen", QStringLiteral("&Reopen"));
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
    m.Close1 = AddItem(file, "Close1", QStringLiteral("&Close"));
    AddSeparator(file, "N1");
    m.Save1 = AddItem(file, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m.SaveAs1 = AddItem(file, "SaveAs1", QStringLiteral("Save &As"));
    AddSeparator(file, "N2");
    m.Exit1 = AddItem(file, "Exit1", QStringLiteral("E&xit"));

    // Edit acts on the box that has the focus, as the boxes' own keys do.
    QMenu* edit = AddMenu(bar, "Edit1", QStringLiteral("&Edit"));
    m.Edit1 = edit->menuAction();
    m.Undo1 = AddItem(edit, "Undo1", QStringLiteral("&Undo"), QKeySequence::Undo);
    m.Redo1 = AddItem(edit, "Redo1", QStringLiteral("&Redo"), QKeySequence::Redo);
    m.Cut1 = AddItem(edit, "Cut1", QStringLiteral("Cu&t"), QKeySequence::Cut);
    m.Copy1 = AddItem(edit, "Copy1", QStringLiteral("&Copy"), QKeySequence::Copy);
    m.Paste1 = AddItem(edit, "Paste1", QStringLiteral("&Paste"), QKeySequence::Paste);
    m.DeleteText1 = AddItem(edit, "DeleteText1", QStringLiteral("&Delete"), QKeySequence::Delete);
    m.SelectAll1 =
        AddItem(edit, "SelectAll1", QStringLiteral("Select &All"), QKeySequence::SelectAll);
    AddSeparator(edit, "N6");
    m.Find1 =
        AddItem(edit, "Find1", QStringLiteral("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    m.FindNext1 =
        AddItem(edit, "FindNext1", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3));
    m.FindPrevious1 = AddItem(edit, "FindPrevious1", QStringLiteral("Find Pr&evious"),
                              QKeySequence(Qt::SHIFT | Qt::Key_F3));
    m.Replace1 = AddItem(edit, "Replace1", QStringLiteral("Rep&lace..."),
                         QKeySequence(Qt::CTRL | Qt::Key_H));
    m.GoToLine1 = AddItem(edit, "GoToLine1", QStringLiteral("&Go to Line..."),
                          QKeySequence(Qt::CTRL | Qt::Key_G));
    AddSeparator(edit, "N7");
    m.NextKeptLine1 =
        AddItem(edit, "NextKeptLine1", QStringLiteral("Next &Kept Line"), QKeySequence(Qt::Key_F8));
    m.PreviousKeptLine1 = AddItem(edit, "PreviousKeptLine1", QStringLiteral("Pre&vious Kept Line"),
                                  QKeySequence(Qt::SHIFT | Qt::Key_F8));

    QMenu* view = AddMenu(bar, "View1", QStringLiteral("&View"));
    m.LineNumbers1 = AddItem(view, "LineNumbers1", QStringLiteral("&Line Numbers"));
    m.ShowCommands1 = AddItem(view, "ShowCommands1", QStringLiteral("Show &Commands"));
    m.ShowSpaces1 = AddItem(view, "ShowSpaces1", QStringLiteral("Show &Spaces"));
    m.Map1 = AddItem(view, "Map1", QStringLiteral("&Map"), QKeySequence(Qt::Key_F9));
    for (QAction* item : {m.LineNumbers1, m.ShowCommands1, m.ShowSpaces1, m.Map1})
        item->setCheckable(true);

    QMenu* options = AddMenu(bar, "Options1", QStringLiteral("&Options"));
    QMenu* startUp = AddMenu(options, "StartUp1", QStringLiteral("&Start-Up"));
    auto* group = new QActionGroup(startUp);
    group->setExclusive(true);
    m.NoDialog1 = AddItem(startUp, "NoDialog1", QStringLiteral("&No Dialog"));
    AddSeparator(startUp, "N4");
    m.ShowOpenFileDialog1 =
        AddItem(startUp, "ShowOpenFileDialog1", QStringLiteral("&Open File Dialog"));
    m.ShowNewFileDialog1 =
        AddItem(startUp, "ShowNewFileDialog1", QStringLiteral("N&ew File Dialog"));
    for (QAction* item : {m.NoDialog1, m.ShowOpenFileDialog1, m.ShowNewFileDialog1}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    m.NoDialog1->setChecked(true);

    QMenu* tools = AddMenu(bar, "Tools1", QStringLiteral("&Tools"));
    m.ReverseScript1 = AddItem(tools, "ReverseScript1", QStringLiteral("&Reverse Script"));
    AddSeparator(tools, "N3");
    QMenu* insert = AddMenu(tools, "Insert1", QStringLiteral("&Insert"));
    m.Insert1 = insert->menuAction();
    m.InsertPut1 = AddItem(insert, "InsertPut1", QStringLiteral("&Put"));
    m.InsertMove1 = AddItem(insert, "InsertMove1", QStringLiteral("&Move"));
    m.InsertMoveSneak1 = AddItem(insert, "InsertMoveSneak1", QStringLiteral("Move &Sneak"));
    QMenu* remove = AddMenu(tools, "Delete1", QStringLiteral("&Delete"));
    m.Delete1 = remove->menuAction();
    m.DeletePut1 = AddItem(remove, "DeletePut1", QStringLiteral("&Put"));
    m.DeleteMove1 = AddItem(remove, "DeleteMove1", QStringLiteral("&Move"));
    m.DeleteSneak1 = AddItem(remove, "DeleteSneak1", QStringLiteral("&Sneak"));
    m.DeleteMoveSneak1 = AddItem(remove, "DeleteMoveSneak1", QStringLiteral("Move S&neak"));
    m.DeleteDoubleSpacing1 =
        AddItem(remove, "DeleteDoubleSpacing1", QStringLiteral("&Double Spacing"));
    QMenu* change = AddMenu(tools, "Change1", QStringLiteral("&Change"));
    m.Change1 = change->menuAction();
    m.ChangePutToMove1 = AddItem(change, "ChangePutToMove1", QStringLiteral("&Put To Move"));
    m.ChangeMoveToPut1 = AddItem(change, "ChangeMoveToPut1", QStringLiteral("&Move To Put"));
    AddSeparator(tools, "N5");
    QMenu* turbo = AddMenu(tools, "TurboScripting1", QStringLiteral("&Turbo Scripting"));
    m.TurboScripting1 = turbo->menuAction();
    m.Fast1 = AddItem(turbo, "Fast1", QStringLiteral("&Fast"));
    m.RealyFast1 = AddItem(turbo, "RealyFast1", QStringLiteral("&Realy Fast"));
    m.ExtremelyFast1 = AddItem(turbo, "ExtremelyFast1", QStringLiteral("&Extremely Fast!"));

    QMenu* help = AddMenu(bar, "Help1", QStringLiteral("&Help"));
    m.About1 = AddItem(help, "About1", QStringLiteral("&About..."));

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
