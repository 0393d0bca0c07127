// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MemoBox.h"

#include "ui/BoxText.h"

#include <QKeyEvent>
#include <QMimeData>

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        return;
    }
    // Qt would insert a line separator inside the line for Ctrl+Shift+Enter.
    textCursor().insertBlock();
    ensureCursorVisible();
    event->accept();
}

void MemoBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        textCursor().insertText(NormalizedBreaks(source->text()));
}
