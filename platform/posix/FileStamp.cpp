// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileStamp.h"

#include "platform/FileName.h"

#include <sys/stat.h>

FileStamp StampOf(const QString& path) {
    struct stat status {};
    if (::stat(EncodeFileName(path).constData(), &status) != 0)
        return FileStamp();
    return FileStamp{true,
                     S_ISREG(status.st_mode),
                     quint64(status.st_dev),
                     quint64(status.st_ino),
                     qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}
