// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Descriptor.h"

#include <QString>

// Where a name that is to be written leads, found through folders held open, so that no name
// swapped meanwhile redirects a later step.
// On POSIX, a component at a time:
// - A link is followed only as the kernel's protection lets open() follow one: in a sticky
//   folder that anyone may write, a link owned by neither the folder's owner nor the user is
//   refused. Each link along the way is judged in its own folder.
// - A link that leads nowhere is itself the name to write, to be replaced by the file.
// - A link of /proc (/dev/stdout, /proc/self/fd/N) is followed by the kernel, since its text
//   ("pipe:[123]") is no path: the file it stands for is opened to be written as a stream,
//   through the program's own descriptor when it is one, so that a pipe, a socket or a file
//   opened for append gets the bytes where that descriptor puts them.
// On Windows the system follows the links (symbolic links and junctions) as it opens the folder,
// which is held so that no other program renames or removes it meanwhile; a link at the name
// itself is followed to the file it leads to, one that leads nowhere is the name to write. A name
// that is no file's (a device such as CON or NUL, WindowsNames.h) or a path of the system's
// device space ("\\.\") is refused; nothing is written as a stream.
struct WriteTarget {
    Descriptor folder; // the folder that holds the name, held open; invalid for a stream
    QString name;      // the name in that folder
    Descriptor stream; // the open file the bytes go to instead, for a link of /proc
};

// Fails with "Cannot create file" naming the path and the reason.
WriteTarget FindWriteTarget(const QString& path);
