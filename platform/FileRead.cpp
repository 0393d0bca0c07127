// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileRead.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFile>
#include <cerrno>
#include <limits>

QByteArray ReadWholeFile(const QString& path) {
    QFile file;
    if (OpenFileToRead(path, file).folder)
        throw FileFailure(Messages::CannotOpenFile(path), path, EISDIR);
    return ReadStream(file.handle(), path, std::numeric_limits<qsizetype>::max() / 2);
}
