// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"

#include <QString>

class QPlainTextEdit;

// The comment box holds Qt's own breaks; files and commands speak CR LF. These convert at the
// boundary. The box takes U+2029, U+FDD0 and U+FDD1 for line breaks, so such a character stands in
// the box as a marked symbol and comes back when the box is read; U+2028 stays inside its line.

// The box's text with CR LF breaks, every character kept (U+00A0 included).
QString BoxTextCrLf(const QPlainTextEdit* box);
// Fills the box anew with the script (its undo history starts afresh).
void SetBoxScript(QPlainTextEdit* box, const ScriptText& script);
// Pasted text with every CR LF, CR, LF and line separator made a line break of the box.
QString NormalizedBreaks(QString text);
