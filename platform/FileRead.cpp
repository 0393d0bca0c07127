// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileRead.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

QByteArray ReadWholeFile(const QString& path) {
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileFailure(Messages::CannotOpenFile(path), path, errno);
    try {
        QByteArray bytes = ReadStream(fd, path, std::numeric_limits<qsizetype>::max() / 2);
        ::close(fd);
        return bytes;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

QByteArray ReadStream(int fd, const QString& name, qsizetype limit,
                      const std::function<void(QByteArrayView)>& piece) {
    constexpr qsizetype PieceSize = 256 * 1024;
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const qsizetype kept = bytes.size();
        bytes.resize(kept + PieceSize);
        const ssize_t got = ::read(fd, bytes.data() + kept, size_t(PieceSize));
        const int error = errno;
        bytes.resize(kept + std::max<qsizetype>(got, 0));
        if (got > 0) {
            if (piece)
                piece(QByteArrayView(bytes).sliced(kept));
            continue;
        }
        if (got == 0)
            break;
        if (error == EINTR)
            continue;
        if (error == EAGAIN || error == EWOULDBLOCK) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        if (name == QLatin1String("-"))
            throw Failure(Messages::CannotOpenFile(name), SystemReason(error));
        throw FileFailure(Messages::CannotOpenFile(name), name, error);
    }
    return bytes;
}
