// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SpeedwalkDialects.h"

const SpeedwalkNotation& NotationOf(SpeedwalkDialect dialect) {
    return SpeedwalkNotations[int(dialect)];
}

std::optional<SpeedwalkDialect> DialectNamed(const QString& name) {
    for (const SpeedwalkNotation& notation : SpeedwalkNotations)
        if (name == QLatin1String(notation.name))
            return notation.dialect;
    return std::nullopt;
}

QStringList DialectNames() {
    QStringList names;
    for (const SpeedwalkNotation& notation : SpeedwalkNotations)
        names << QLatin1String(notation.name);
    return names;
}
