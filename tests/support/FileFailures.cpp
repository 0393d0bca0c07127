// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFailures.h"

#include "platform/Failure.h"

#include <QFile>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TmpfsMount::TmpfsMount(const QString& folder, const QString& options) : folder_(folder) {
    unsigned long flags = 0;
    QString data = options;
    if (options.split(QLatin1Char(',')).contains(QStringLiteral("ro")))
        flags |= MS_RDONLY;
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags,
                       data.toLatin1().constData()) == 0;
}

bool TmpfsMount::RemountReadOnly() {
    return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
}

TmpfsMount::~TmpfsMount() {
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

QString RunWithFileSizeLimit(long limit, const std::function<void()>& fn) {
    return RunInChild({limit, false}, fn);
}

QString RunInChild(const ChildLimits& limits, const std::function<void()>& fn) {
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        if (limits.fileSize >= 0) {
            const rlimit cap{rlim_t(limits.fileSize), rlim_t(limits.fileSize)};
            ::setrlimit(RLIMIT_FSIZE, &cap);
        }
        if (limits.otherUser && ::geteuid() == 0 &&
            (::setgid(OtherUser) != 0 || ::setuid(OtherUser) != 0))
            ::_exit(3);
        QByteArray message;
        try {
            fn();
        } catch (const Failure& failure) {
            message = failure.Message().toUtf8();
        }
        if (::write(channel[1], message.constData(), size_t(message.size())) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray message;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<the child ended with status %1>").arg(status);
    return QString::fromUtf8(message);
}
