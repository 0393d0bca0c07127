// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What keeps a path from naming a file on Windows, found before anything is written: a part
// that names a device (CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$, with or without an
// extension, in any case), a part whose final dot or space the system would silently drop, or a
// character no name holds (< > : " | ? * and the control characters; a colon would name a
// stream of the file instead). The drive ("C:") or the server and share ("//server/share") are
// not parts; a path in the system's device space ("//./NAME") names a device.
struct WindowsNameFault {
    enum class Kind { None, Device, TrailingDotOrSpace, Character };
    Kind kind = Kind::None;
    QString part; // the part at fault
};

// The first fault of the absolute path (with "/" between its parts).
WindowsNameFault WindowsNameFaultOf(const QString& path);
