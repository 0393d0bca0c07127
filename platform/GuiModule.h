// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's window and its map drawing live in a module of their own, loaded only when a
// start needs one, so that the command line starts on Qt Core alone rather than loading Qt's
// widgets and Scintilla first. Runs the module's function `entry` with the program's arguments
// and gives its exit status; throws a Failure when the module or the function cannot be loaded.
// On Windows the console program hands the start to the window program beside it instead, and
// gives that program's status.
int RunGuiEntry(const char* entry, int argc, char* argv[]);

// What the module calls its functions, each `int (int argc, char* argv[])`.
inline constexpr const char* RunWindowEntry = "VelkarRunWindow";
inline constexpr const char* WriteMapEntry = "VelkarWriteMap";
