// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QMenuBar>
#include <array>
#include <vector>

class TFrmMain;
struct RecentFileList;

// Every item of the main menu but the Tools menu's, which come from the tool table and run their
// tool; each action named as its item. A submenu's action carries the submenu's name, so that
// enabling it enables the whole submenu.
struct MainMenuItems {
    QAction* New1;
    QAction* Open1;
    QAction* Reopen;
    std::array<QAction*, 5> ReopenItems; // Reopen1 to Reopen5
    QAction* Close1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Exit1;
    QAction* Edit1;
    QAction* Undo1;
    QAction* Redo1;
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* DeleteText1;
    QAction* SelectAll1;
    QAction* Find1;
    QAction* FindNext1;
    QAction* FindPrevious1;
    QAction* Replace1;
    QAction* GoToLine1;
    QAction* NextKeptLine1;
    QAction* PreviousKeptLine1;
    QAction* LineNumbers1;
    QAction* ShowCommands1;
    QAction* ShowSpaces1;
    QAction* Map1;
    QAction* HighlightLine1;
    QAction* ZoomIn1;
    QAction* ZoomOut1;
    QAction* ResetZoom1;
    QAction* Font1;
    QAction* NoDialog1;
    QAction* ShowOpenFileDialog1;
    QAction* ShowNewFileDialog1;
    QAction* Exits1; // connected by the exits dialog's part
    // Connected by the speedwalks' part.
    QAction* ImportSpeedwalk1;
    QAction* CopyAsSpeedwalk1;
    QAction* PasteSpeedwalk1;
    // Connected by the world map's part.
    QAction* WorldMap1;
    QAction* NoWorldMap1;
    QAction* WorldWayBack1;
    QAction* Contents1;
    QAction* About1;

    // The items that act on an open script and on nothing else.
    std::vector<QAction*> whileOpen;
    void SetOpen(bool open) const;
    // The start-up item of the mode checked, the others not.
    void CheckStartUp(qint32 mode) const;
    // The Reopen items of the files in the list, by the names they are shown under.
    void ShowRecentFiles(const RecentFileList& recent) const;
};

// Builds MainMenu1: each item with its caption and access key, its status tip, its shortcuts, its
// state at start and its handler in the window (the Edit, View, find and kept lines' items are
// connected by the parts that own what they act on), in the menus' order with their separators; the
// Tools menu's items as the tool table places them, each handled by the window's RunTool. No
// script is open at start; Save, the Edit items and the kept lines' items start disabled and are
// then enabled by the part that owns their state.
MainMenuItems BuildMainMenu(QMenuBar* bar, TFrmMain* window);
