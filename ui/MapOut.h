// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

class QTextStream;

// Reads the command line's file as Open does and writes the map of its walk to the output, an
// SVG or a PNG by its suffix, the lines of the settings store's exit pairs drawn as the window
// draws them. Status 0 when written, 1 when the file or the store cannot be read or the map cannot
// be written (its message then on `errors`). Needs a QGuiApplication, for the fonts.
int WriteMapOfFile(const CommandLine& line, QTextStream& errors);
