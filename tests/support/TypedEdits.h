// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ScriptBox.h"

#include <QStringList>
#include <QtTest>

// Edits as a test table writes them, made with the keys a person presses in the box: "at LINE
// COLUMN" puts the caret, "type TEXT" types, "back" is Backspace, "enter" Return, "undo" Ctrl+Z.
inline void TypeEdits(ScriptBox* box, const QStringList& edits) {
    for (const QString& edit : edits) {
        const QStringList words = edit.split(u' ');
        if (words[0] == QLatin1String("at"))
            box->setCursorPosition(words[1].toInt(), words[2].toInt());
        else if (words[0] == QLatin1String("type"))
            QTest::keyClicks(box, edit.mid(5));
        else if (words[0] == QLatin1String("back"))
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (words[0] == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    }
}
