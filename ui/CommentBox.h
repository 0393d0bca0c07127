// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QLineEdit>

class ScriptBox;

// The comment box: the one line a file begins with, every character of it kept as it stands.
// Enter is dropped, with any modifier, an Alt key no menu took types nothing, and a line break
// pasted, dropped or pasted with the middle button becomes a space, so that the box shows what a
// file keeps.
class CommentBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CommentBox(QWidget* parent);

    // The Edit items' calls, by the names the script box gives them. QLineEdit's own paste would
    // keep the pasted breaks.
    void paste() { PasteFrom(QClipboard::Clipboard); }
    void removeSelectedText() { del(); }
    // The script box's undo steps that change this box too, as Reload's, are this box's as well:
    // once its own history has none before them (or after them), its Undo (or Redo) takes the
    // step in both boxes.
    void ShareStepsWith(ScriptBox* script);
    void undo();
    void redo();
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;
    // The font of the script box, in italic, enlarged by zoom points as the script box is.
    void SetTextSize(QFont font, int zoom);

signals:
    // Ctrl and the wheel: zoom in (+1) or out (-1).
    void ZoomAsked(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void PasteFrom(QClipboard::Mode mode);

    ScriptBox* script_ = nullptr;
};
