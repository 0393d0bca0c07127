// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

// Writes a file's new content so that no moment leaves it lost. On POSIX:
// - a regular file with one name, in a folder that may be written, is replaced in one step, so
//   that a failed or killed write leaves the old file as it was; it keeps its mode, owner, group,
//   ACL and user and security attributes, set on the new file before any name leads to it;
// - a file with several names (hard links), one in a folder that may not be written, and one
//   whose owner a replaced file could not keep (another user's, in a sticky folder or not), must
//   be written where it stands: its old bytes are first copied whole to a backup (see
//   SaveLeftovers.h), the room for the new ones is reserved, and the backup goes only once the
//   new bytes are on the disk; a write that fails puts the old bytes back;
// - anything else that is not a folder (a FIFO, a device, a pipe or a file that /dev/stdout or
//   /proc/self/fd/N stands for) is written as a stream, never replaced.
// A link is followed to the file it leads to, as WriteTarget.h tells (another user's link in a
// sticky folder is refused); every later step works in that file's folder, held open, and follows
// no link: a folder or a name swapped for a link meanwhile redirects nothing.
// On Windows the new bytes go to a file of their own in the same folder, flushed to the disk
// (FlushFileBuffers), which ReplaceFileW puts in the old one's place, keeping its access list,
// attributes and streams (MoveFileExW for a new file). The old bytes are kept as
// "NAME.velkar-backup" meanwhile, so that a save stopped halfway leaves both, as SaveLeftovers.h
// tells. A file with several names, one whose folder may not be written and one that another
// program holds open letting it be written but not removed are written where they stand, with a
// backup as on POSIX. A file that is read-only, or that another program holds open without
// letting it be written, is left as it was. A name that is no file's (CON, a trailing dot, see
// WindowsNames.h) is refused before anything is written; long paths need no care.
// Fails with "Cannot create file" when the file cannot be written at all, "Stream write error"
// once writing has begun, each with the system's reason.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Bytes made as they are written: the source gives each piece to `write` in order, and false when
// it gives up, whose bytes must then stand nowhere.
using ByteSource = std::function<bool(const std::function<void(QByteArrayView)>& write)>;
// The same, a file replaced taking the bytes as they are made, so that they are never held whole;
// false, with the target as it was, when the source gives up.
bool WriteFileAtomically(const QString& path, const ByteSource& source);
// The source's bytes whole, for a target that must take them at once; none when it gives up.
std::optional<QByteArray> GatheredBytes(const ByteSource& source);
