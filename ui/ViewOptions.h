// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/SettingTable.h"

#include <QObject>

class CommentBox;
class MapPane;
class QFont;
class QSplitter;
class ScriptBox;
class ScriptDocument;
class SettingValues;
struct MainMenuItems;

// The View menu's items: what each check item shows in the script box or beside it (line numbers,
// the commands drawn by kind, visible spaces, the map pane at its width, the caret's line
// highlighted), and the boxes' zoom and font, kept in the editor's settings and shown as each of
// them changes.
class ViewOptions : public QObject {
    Q_OBJECT
public:
    ViewOptions(QObject* parent, SettingValues& settings, const ScriptDocument& document,
                const MainMenuItems& items, ScriptBox* box, CommentBox* comment, QSplitter* split,
                MapPane* pane);

    // The map pane is shown while its item is checked and a script is open.
    void ShowMapPane();

    // The boxes' text a step larger (+1) or smaller (-1), or at its font's size, kept in the
    // settings.
    void Zoom(int step);
    void ResetZoom();
    // Asks for the boxes' font among the fixed-pitch ones, kept in the settings.
    void ChooseFont();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The map pane at its width: the user's, or a third of the splitter until the user drags it.
    void PlaceMapPane();
    // The item, the box or the pane that shows the setting, as the settings hold it now.
    void Show(Setting setting);
    void ShowTextSize();
    QFont BoxFont() const;

    SettingValues& settings_;
    const ScriptDocument& document_;
    const MainMenuItems& items_;
    ScriptBox* box_;
    CommentBox* comment_;
    QSplitter* split_;
    MapPane* pane_;
};
