// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class CommentBox;
class MapPane;
class QAction;
class QSplitter;
class ScriptBox;
struct EditorState;
struct MainMenuItems;

// The View menu's check items: what each shows in the script box or beside it (line numbers, the
// commands drawn by kind, visible spaces, the map pane at its width, the caret's line
// highlighted), and the boxes' zoom and font, kept in the editor's settings.
class ViewOptions : public QObject {
    Q_OBJECT
public:
    ViewOptions(QObject* parent, EditorState& state, const MainMenuItems& items, ScriptBox* box,
                CommentBox* comment, QSplitter* split, MapPane* pane);

    // The items checked, and the box and the pane shown, as the settings say.
    void Show();
    // The map pane is shown while its item is checked and a script is open.
    void ShowMapPane();

    // An item as the user just checked or unchecked it, kept in the setting of that name.
    void Checked(const QAction* item, const QString& setting);

    // The boxes' text a step larger (+1) or smaller (-1), or at its font's size, kept in the
    // settings.
    void Zoom(int step);
    void ResetZoom();
    // Asks for the boxes' font among the fixed-pitch ones, kept in the settings.
    void ChooseFont(QWidget* parent);

private:
    EditorState& state_;
    const MainMenuItems& items_;
    void ShowTextSize();

    ScriptBox* box_;
    CommentBox* comment_;
    QSplitter* split_;
    MapPane* pane_;
};
