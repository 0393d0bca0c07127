// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/CommandKinds.h"

#include "document/CommandLookup.h"

CommandKind KindOfLine(QByteArrayView line) {
    if (line.isEmpty())
        return CommandKind::Empty;
    const CommandForm* command = FindCommand(line.data(), line.size());
    if (!command)
        return CommandKind::Unknown;
    return command->kind == StepKind::Put ? CommandKind::Put : CommandKind::Movement;
}

CommandKind KindOfLine(QByteArrayView line, const WayBackRules& rules) {
    const CommandKind kind = KindOfLine(line);
    if (kind == CommandKind::Unknown && rules.PairOfUtf8(line) != PairedAs::None)
        return CommandKind::Movement;
    return kind;
}
