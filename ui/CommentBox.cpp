// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommentBox.h"

#include "ui/Look.h"
#include "ui/MenuChords.h"
#include "ui/PastedText.h"
#include "ui/ScriptBox.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

// Narrows QLineEdit's input handling so that pasted and dropped text passes through OnOneLine
// before it goes in. Keys are sorted first: Enter is swallowed, menu chords are passed up, paste
// takes the box's own route, and the rest goes to the base class. Ctrl with the wheel only emits a
// signal; the font changes when SetTextSize is called.
CommentBox::CommentBox(QWidget* parent) : QLineEdit(parent) {}

void CommentBox::ShareStepsWith(ScriptBox* script) {
    script_ = script;
    script_->TieComment(this);
}

void CommentBox::undo() {
    if (!QLineEdit::isUndoAvailable() && script_ && script_->NextUndoTakesComment())
        script_->undo();
    else
        QLineEdit::undo();
}

void CommentBox::redo() {
    if (!QLineEdit::isRedoAvailable() && script_ && script_->NextRedoTakesComment())
        script_->redo();
    else
        QLineEdit::redo();
}

bool CommentBox::isUndoAvailable() const {
    return QLineEdit::isUndoAvailable() || (script_ && script_->NextUndoTakesComment());
}

bool CommentBox::isRedoAvailable() const {
    return QLineEdit::isRedoAvailable() || (script_ && script_->NextRedoTakesComment());
}

void CommentBox::SetTextSize(QFont font, int zoom) {
    font.setPointSizeF(std::max(1.0, PointsOf(font, this) + zoom));
    // A chosen face's style name would overrule the italics the comment keeps.
    font.setStyleName(QString());
    font.setItalic(true);
    setFont(font);
}

void CommentBox::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QLineEdit::wheelEvent(event);
        return;
    }
    // One step for each event, however large its delta; a purely sideways turn emits nothing.
    if (const int steps = event->angleDelta().y(); steps != 0)
        emit ZoomAsked(steps > 0 ? 1 : -1);
    event->accept();
}

void CommentBox::PasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    insert(OnOneLine(QGuiApplication::clipboard()->text(mode)));
}

void CommentBox::keyPressEvent(QKeyEvent* event) {
    // No Enter, with or without a modifier, goes on to the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    if (IsMenuChord(event)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    // Undo and Redo reach the steps shared with the script box too.
    const bool undoKey = event->matches(QKeySequence::Undo);
    if (undoKey || event->matches(QKeySequence::Redo)) {
        if (undoKey && !isReadOnly())
            undo();
        else if (!isReadOnly())
            redo();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CommentBox::focusOutEvent(QFocusEvent* event) {
    // A menu opened by its key takes the focus to the menu bar: the selection stays for the Edit
    // items to act on, as it does for a menu opened by the mouse.
    if (event->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent toMenu(event->type(), Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&toMenu);
        return;
    }
    QLineEdit::focusOutEvent(event);
}

void CommentBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // Otherwise insert() would replace the selected text.
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CommentBox::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData oneLine;
    oneLine.setText(OnOneLine(event->mimeData()->text()));
    QDropEvent dropped(event->position(), event->possibleActions(), &oneLine, event->buttons(),
                       event->modifiers(), event->type());
    dropped.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&dropped);
    // The drag source reads the outcome from the original event, so the copy's result goes back to
    // it.
    event->setDropAction(dropped.dropAction());
    event->setAccepted(dropped.isAccepted());
}
