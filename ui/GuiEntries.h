// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The functions of the program's graphical module, which the program finds by these names
// (platform/GuiModule.h).
extern "C" {
// The editor's window, on the file the arguments name if any, until it closes.
int VelkarRunWindow(int argc, char* argv[]);
// --map: the map of the file drawn without a display.
int VelkarWriteMap(int argc, char* argv[]);
}
