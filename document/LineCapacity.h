// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "platform/Failure.h"

#include <QString>

// The longest line the script box holds, in UTF-16 units without its break. Scintilla lays out
// the whole of a line at every key typed on it, about half a microsecond a character: on a line
// this long a key still costs well under a frame, and no script of movements comes near it.
inline constexpr qsizetype LineCapacity = 16384;

// "Line N is longer than the M characters a line can hold", naming the file the line is in when
// it comes from one.
Failure LineTooLong(qsizetype line, qsizetype capacity = LineCapacity,
                    const QString& path = QString());

// Fails with LineTooLong at the first line of the script longer than `capacity`, the script's
// first line numbered `firstNumber`.
void CheckLineLengths(const ScriptText& script, qsizetype firstNumber,
                      qsizetype capacity = LineCapacity, const QString& path = QString());
