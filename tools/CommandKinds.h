// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WayBackRules.h"

#include <QByteArrayView>

// What the tools make of a line, for the script box to show.
enum class CommandKind {
    Empty,
    Movement, // a command of the grammar: Reverse Script turns it round
    Put,      // the same with "put" for "move": a put with a direction
    Unknown,  // a line no tool knows, kept as it is by Reverse Script
};

// The kind of a line, given as UTF-8 without its break; whole lines are compared exactly, as
// Reverse Script compares them, so the two never disagree.
CommandKind KindOfLine(QByteArrayView line);
// The same with the exit pairs, whose lines, one-way or two-way, are movements too.
CommandKind KindOfLine(QByteArrayView line, const WayBackRules& rules);
