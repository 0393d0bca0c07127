// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/CommandKinds.h"

#include "tools/ReverseScript.h"

#include <QByteArray>
#include <QSet>

namespace {

struct KnownLines {
    QSet<QByteArray> movements;
    QSet<QByteArray> puts;
};

const KnownLines& Known() {
    static const KnownLines known = [] {
        KnownLines lines;
        auto add = [&lines](const DirectionPair& row) {
            const QByteArray line(row.line);
            lines.movements.insert(line);
            lines.puts.insert("put" + line.mid(4)); // "move ..." becomes "put ..."
        };
        for (const DirectionPair& row : MoveSwaps)
            add(row);
        for (const DirectionPair& row : SneakSwaps)
            add(row);
        return lines;
    }();
    return known;
}

} // namespace

CommandKind KindOfLine(QByteArrayView line) {
    if (line.isEmpty())
        return CommandKind::Empty;
    const QByteArray bytes = QByteArray::fromRawData(line.data(), line.size());
    if (Known().movements.contains(bytes))
        return CommandKind::Movement;
    if (Known().puts.contains(bytes))
        return CommandKind::Put;
    return CommandKind::Unknown;
}
