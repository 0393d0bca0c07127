// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// The comment box: one line, as a file keeps it. Enter is dropped, with any modifier, and a
// pasted line break becomes a space.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent);
    // Edit > Delete, by the name the script box gives it.
    void removeSelectedText() { textCursor().removeSelectedText(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
