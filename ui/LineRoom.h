// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <optional>

class QsciScintillaBase;

// How long the lines of a Scintilla box holding UTF-8 with LF breaks would be after an edit, in
// UTF-16 units without their breaks, for a box that lets no line grow past a capacity.

// The first line (from 0) longer than `capacity` once the bytes from `from` to `to` are replaced
// by `inserted` (UTF-8, LF breaks); none when every line it reaches fits.
std::optional<int> LineOverflow(const QsciScintillaBase& box, qsizetype capacity, qsizetype from,
                                qsizetype to, QByteArrayView inserted);

// Where deleting a word before or after `caret` starts or ends when it takes line breaks, as
// Scintilla's word deletion reaches over the spaces and breaks beside the caret; `caret` itself
// when it takes none and stays on its line.
qsizetype WordDeletionStart(const QsciScintillaBase& box, qsizetype caret);
qsizetype WordDeletionEnd(const QsciScintillaBase& box, qsizetype caret);
