// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

class QTextStream;

// Reads the command line's file as Open does and prints where its walk ends and where its way
// back ends, a line each. Status 0 when the way back leads to the start, 1 when it does not or
// the file cannot be read (its message then on `errors`).
int WhereTheWalkEnds(const CommandLine& line, QTextStream& out, QTextStream& errors);
