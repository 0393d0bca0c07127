// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

#include <QCommandLineOption>
#include <QList>
#include <optional>

class QCommandLineParser;
class QTextStream;

// --from-speedwalk DIALECT [FILE] and --to-speedwalk DIALECT FILE.

// The two options, for the parser.
QList<QCommandLineOption> SpeedwalkOptions();

// What the options ask for, `line` holding FILE and --output already; nothing when neither is
// given. Any other action's option beside them is a usage error.
std::optional<CommandLine> ReadSpeedwalkOptions(const QCommandLineParser& parser, CommandLine line);

// Reads the speedwalk from FILE or standard input (FILE absent or "-") and writes the script,
// its header first, to --output or standard output; the ways back the speedwalk names follow on
// `errors`. Or writes the script of FILE ("-": standard input) as a speedwalk to --output or
// standard output, naming on `errors` each line the dialect cannot hold. Status 0, or 1 for a
// failure or for lines left out.
int RunSpeedwalkCommand(const CommandLine& line, QTextStream& out, QTextStream& errors);
