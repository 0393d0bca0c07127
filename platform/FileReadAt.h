// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFile;

// Reads up to `count` bytes from `offset` of a file OpenFileToRead opened (FileRead.h) into
// `into`, in one call of the system where it can, so that a file is read in pieces from its end
// as fast as from its start: pread on POSIX, ReadFile at an offset on Windows. Gives fewer only
// at the file's end. The file's own position is not to be relied on after. Fails with "Cannot
// open file" naming the path and the reason.
qsizetype ReadFileAt(QFile& file, const QString& path, char* into, qsizetype count, qint64 offset);
