// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class QFile;

// Reads every byte of a file; fails with "Cannot open file" naming the path and the reason.
QByteArray ReadWholeFile(const QString& path);

// What a file opened to be read is.
struct OpenedFile {
    bool folder = false;  // then `file` is left closed
    bool regular = false; // a file on a disk, not a pipe, a terminal or a device
    qint64 size = 0;      // of a regular file
};
// Opens the file at path into `file`, unbuffered and read-only, without becoming a terminal's
// and without keeping another program from writing, renaming or removing it. Fails with "Cannot
// open file" naming the path and the reason; on Windows also for a name that is no file's
// (WindowsNames.h). `file.handle()` is then a descriptor of the C library, as ReadStream takes.
OpenedFile OpenFileToRead(const QString& path, QFile& file);

// Reads an open descriptor of the C library (a pipe, a terminal, a device; 0 is the standard
// input, on Windows too) to its end, waiting while it has nothing yet, so that a non-blocking one
// is read whole too. Stops once it holds more than `limit` bytes, so that endless input ends; the
// caller tells by the size. Each piece read goes to `piece` as it comes, which may stop the
// reading by throwing. A read error fails with "Cannot open file" naming `name` and the reason.
QByteArray ReadStream(int fd, const QString& name, qsizetype limit,
                      const std::function<void(QByteArrayView)>& piece = {});
