// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

class CommentBox;
class DiskChangeBar;
class FindBar;
class MapPane;
class QFrame;
class QMainWindow;
class QSplitter;
class ScriptBox;
class StatusPanels;
class ScriptDocument;

// The main window's widgets under the names they were designed with, built once as a form's
// generated setup builds them: the comment panel over the script panel, in which the script box
// and the map share a splitter under the picture and the bar that tells of changes on disk, then
// the find bar and the status panel. The
// boxes start disabled, as no script is open.
struct MainForm {
    void SetupUi(QMainWindow* window, const ScriptDocument& document);

    // Ctrl+Tab and Ctrl+Shift+Tab from either box to the other while a script is open.
    void SwitchBoxesByKey(QMainWindow* window, const ScriptDocument& document) const;
    // Where the picture stands within Panel1 on a screen of the given size.
    static QPoint PicturePlace(const QSize& screen);

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    CommentBox* MemComment = nullptr;
    ScriptBox* MemScript = nullptr;
    QFrame* PicVlk = nullptr;
    DiskChangeBar* DiskBar = nullptr;
    QSplitter* ScriptAndMap = nullptr;
    MapPane* Map = nullptr;
    FindBar* Find = nullptr;
    StatusPanels* sBar = nullptr;
};
