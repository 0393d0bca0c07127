// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileReadAt.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFile>
#include <cerrno>

#include <unistd.h>

qsizetype ReadFileAt(QFile& file, const QString& path, char* into, qsizetype count, qint64 offset) {
    qsizetype got = 0;
    while (got < count) {
        const ssize_t read =
            ::pread(file.handle(), into + got, size_t(count - got), off_t(offset + got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw FileFailure(Messages::CannotOpenFile(path), path, errno);
        if (read == 0)
            break;
        got += qsizetype(read);
    }
    return got;
}
