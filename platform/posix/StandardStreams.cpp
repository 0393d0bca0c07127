// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StandardStreams.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

void PrepareStandardStreams() {
    // A stream the program was started without keeps its place, opened the other way round on
    // /dev/null, so that using it fails as it would have.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

void WriteStandardOutput(QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            throw Failure(Messages::StreamWriteError(),
                          SystemReason(written == 0 ? ENOSPC : errno));
    }
}

StandardText::StandardText(Stream stream) {
    // As QTextStream opens a FILE* itself: through stdio, whose errors the caller may ask.
    auto file = std::make_unique<QFile>();
    file->open(stream == Stream::Output ? stdout : stderr, QIODevice::ReadWrite);
    setDevice(file.get());
    device_ = std::move(file);
}

StandardText::~StandardText() {
    flush();
    setDevice(nullptr);
}
