// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

#include <QList>

class QTextStream;

// The command line's file walked on the game's map of --world from room --from: each line
// numbered as the file's lines with the room it reaches, then the first line that tries an exit
// its room does not have. Status 0 when every line walks, 1 when one fails or the files cannot
// be read (the message then on `errors`).
int WhereOnTheWorld(const CommandLine& line, QTextStream& out, QTextStream& errors);

// --apply world-way-back: the file's way back taken from the map, written as --apply writes (the
// same encodings, header rules and atomic write), the kept report on `errors` for --report.
// Status 1, nothing written, where the walk fails or a step has no way back at all.
int ApplyWorldWayBack(const CommandLine& line, QTextStream& errors);

class QCommandLineOption;
class QCommandLineParser;

// The options of the game's map: --world MAP and --from ROOM.
QList<QCommandLineOption> WorldOptions();
// Reads the map's options and --apply world-way-back into `line` once the parser has read the
// arguments: true when they decide what the program does (or that the arguments are wrong), with
// `line` then ready to return; false when none of them is given.
bool TakeWorldOptions(const QCommandLineParser& parser, CommandLine& line);
