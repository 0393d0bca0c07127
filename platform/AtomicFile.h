// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes a file's new content so that no moment leaves it lost:
// - a regular file with one name, in a folder that may be written, is replaced in one step, so
//   that a failed or killed write leaves the old file as it was; it keeps its mode, owner and
//   group;
// - a file with several names (hard links), or one in a folder that may not be written, must be
//   written where it stands: its old bytes are first copied whole to a backup (see SaveBackup.h),
//   the room for the new ones is reserved, and the backup goes only once the new bytes are on
//   the disk; a write that fails puts the old bytes back;
// - anything else that is not a folder (a FIFO, a device) is written as a stream, never replaced.
// Fails with "Cannot create file" when the file cannot be written at all, "Stream write error"
// once writing has begun, each with the system's reason.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
