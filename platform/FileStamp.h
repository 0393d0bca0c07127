// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What tells that another program changed a file: which file the name leads to, its size and
// when it was last written.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path now; `exists` is false when there is none.
FileStamp StampOf(const QString& path);
