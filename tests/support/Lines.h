// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"

#include <QStringList>

// A script of these lines, each ending in CR LF; and back.
inline ScriptText ScriptOf(const QStringList& lines) {
    return ScriptText(
        lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

inline QStringList LinesOf(const ScriptText& script) {
    QStringList lines;
    for (int k = 0; k < script.Count(); ++k)
        lines << script.Line(k);
    return lines;
}
