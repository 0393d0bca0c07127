// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileRead.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"

#include <QFile>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

OpenedFile OpenFileToRead(const QString& path, QFile& file) {
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw FileFailure(Messages::CannotOpenFile(path), path, errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileFailure(Messages::CannotOpenFile(path), path, error);
    }
    if (S_ISDIR(status.st_mode)) {
        ::close(fd);
        return OpenedFile{true, false, 0};
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Failure(Messages::CannotOpenFile(path), file.errorString(), AbsoluteFileName(path));
    }
    return OpenedFile{false, S_ISREG(status.st_mode), qint64(status.st_size)};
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
