// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QWidget;
class CommentBox;
class ScriptBox;
class ScriptDocument;
struct MainMenuItems;

// The Edit menu's Undo, Redo, Cut, Copy, Paste, Delete and Select All on the box that has the
// focus, the comment box or the script box, and when each of them is enabled: they follow the
// focus, the boxes' undo history and selection, and the clipboard.
class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(QMainWindow* window, const ScriptDocument& document, ScriptBox* script,
                 CommentBox* comment, const MainMenuItems& items);

    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();

    // Sets the items' enabled states anew.
    void Update();

private:
    // The window's focus widget stays the box while a menu is open or the window is inactive; a
    // menu opened by its key takes it to the menu bar, and the box that had it counts then.
    bool CommentFocused() const;
    void FocusMoved(QWidget* from, QWidget* to);
    template <typename Act> void OnFocusedBox(Act act);
    void ClipboardChanged();

    QMainWindow* window_;
    const ScriptDocument& document_;
    ScriptBox* script_;
    CommentBox* comment_;
    const MainMenuItems& items_;
    QPointer<QWidget> beforeMenuBar_;
    bool clipboardText_ = false;
};
