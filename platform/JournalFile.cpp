// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JournalFile.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

[[noreturn]] void Fail(const QString& path) {
    throw Failure(Messages::CannotCreateFile(path), SystemReason(errno), path);
}

// Each missing folder of the path made readable by its owner alone.
void MakeFolders(const QString& folder) {
    if (folder.isEmpty() || QFileInfo::exists(folder))
        return;
    MakeFolders(QFileInfo(folder).path() == folder ? QString() : QFileInfo(folder).path());
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        Fail(folder);
}

} // namespace

JournalFile::JournalFile(const QString& path) : path_(path) {
    MakeFolders(QFileInfo(path).path());
    fd_ = Descriptor(::open(QFile::encodeName(path).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd_.Valid() || ::flock(fd_.Fd(), LOCK_EX | LOCK_NB) != 0)
        Fail(path);
}

void JournalFile::Append(QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd_.Fd(), bytes.data() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            throw Failure(Messages::CannotCreateFile(path_),
                          SystemReason(written == 0 ? ENOSPC : errno), path_);
    }
    if (::fdatasync(fd_.Fd()) != 0)
        throw Failure(Messages::CannotCreateFile(path_), SystemReason(errno), path_);
}

void JournalFile::Remove() {
    ::unlink(QFile::encodeName(path_).constData());
    fd_ = Descriptor();
}

bool JournalHeld(const QString& path) {
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    // A lock of its own on the file is refused while the copy that writes it holds one.
    return fd.Valid() && ::flock(fd.Fd(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}
