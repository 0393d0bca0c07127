// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A movement script of n lines, mixing what the tools look for.
inline QStringList BenchLines(int n) {
    static const QStringList pool = {"move n", "move sneak e", "put w", "move go up",
                                     "",       "sneak s",      "look",  "move sw"};
    QStringList lines;
    lines.reserve(n);
    for (int k = 0; k < n; ++k)
        lines << pool[k % pool.size()];
    return lines;
}

inline QString BenchText(int n) {
    return BenchLines(n).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
