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
    // No Enter, with or without a modifier, breaks the one line.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::insertFromMimeData(const QMimeData* source) {
    // Each line break of pasted text becomes a space, so the box shows what a file keeps.
    if (source->hasText())
        textCursor().insertText(
            NormalizedBreaks(source->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}
