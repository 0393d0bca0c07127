// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineRoom.h"

#include "document/LineWalk.h"
#include "document/Utf8Script.h"

#include <Qsci/qsciscintillabase.h>

namespace {

using Sci = QsciScintillaBase;

char CharAt(const QsciScintillaBase& box, qsizetype position) {
    return char(box.SendScintilla(Sci::SCI_GETCHARAT, ulong(position)));
}

// Scintilla's space class: a space, and a control character other than a break.
bool IsSpace(char c) { return c == ' ' || (uint8_t(c) < 0x20 && !IsLineBreak(c)); }

qsizetype Units(const QsciScintillaBase& box, qsizetype from, qsizetype to) {
    return box.SendScintilla(Sci::SCI_COUNTCODEUNITS, ulong(from), long(to));
}

} // namespace

std::optional<int> LineOverflow(const QsciScintillaBase& box, qsizetype capacity, qsizetype from,
                                qsizetype to, QByteArrayView inserted) {
    const int first = int(box.SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(from)));
    const int last = int(box.SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(to)));
    const qsizetype lineStart = box.SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(first));
    const qsizetype lineEnd = box.SendScintilla(Sci::SCI_GETLINEENDPOSITION, ulong(last));
    // No UTF-8 byte is less than one UTF-16 unit: bytes that fit need no counting.
    if ((from - lineStart) + inserted.size() + (lineEnd - to) <= capacity)
        return std::nullopt;
    qsizetype units = Units(box, lineStart, from);
    int line = first;
    for (const TextLine part : WalkLines(inserted)) {
        units += Utf16Units(inserted.sliced(part.start, part.Length()));
        if (part.Last())
            break;
        if (units > capacity)
            return line;
        units = 0;
        ++line;
    }
    units += Units(box, to, lineEnd);
    return units > capacity ? std::optional(line) : std::nullopt;
}

qsizetype WordDeletionStart(const QsciScintillaBase& box, qsizetype caret) {
    qsizetype at = caret;
    while (at > 0 && IsSpace(CharAt(box, at - 1)))
        --at;
    if (at == 0 || !IsLineBreak(CharAt(box, at - 1)))
        return caret;
    while (at > 0 && IsLineBreak(CharAt(box, at - 1)))
        --at;
    return at;
}

qsizetype WordDeletionEnd(const QsciScintillaBase& box, qsizetype caret) {
    const qsizetype length = box.SendScintilla(Sci::SCI_GETLENGTH);
    if (caret >= length || !IsLineBreak(CharAt(box, caret)))
        return caret;
    qsizetype at = caret;
    while (at < length && IsLineBreak(CharAt(box, at)))
        ++at;
    while (at < length && IsSpace(CharAt(box, at)))
        ++at;
    return at;
}
