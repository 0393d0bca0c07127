// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

class QTextStream;

// Runs the command line's tools on its file, reading and writing as Open and Save do: the same
// encodings, header rules and atomic write. "-" reads standard input and, without --output,
// writes standard output. A failure is its message on `errors` and status 1, with nothing
// written; success is status 0, with the kept lines on `errors` after the result for --report.
int ApplyTools(const CommandLine& line, QTextStream& errors);
