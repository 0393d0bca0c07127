// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Messages::CannotOpenFile(path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(Messages::CannotOpenFile(path));
    return bytes;
}

namespace {

// The mode, owner and group a replaced file had, to give the new one, and its count of names.
struct Ownership {
    mode_t mode;
    uid_t owner;
    gid_t group;
    nlink_t links;
};

std::optional<Ownership> OwnershipOf(const QByteArray& name) {
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return std::nullopt;
    return Ownership{status.st_mode & 07777, status.st_uid, status.st_gid, status.st_nlink};
}

bool WriteAllAt(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A file with more than one name is written where it stands, so that every name sees the new
// text. The room is reserved first, so the write cannot run out of it part-way; should it fail
// all the same, the old text goes back.
void WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Failure(Messages::CannotCreateFile(path));
    const QByteArray old = file.readAll();
    const int fd = file.handle();
    if (bytes.size() > old.size() && ::posix_fallocate(fd, 0, off_t(bytes.size())) != 0) {
        (void)!::ftruncate(fd, off_t(old.size()));
        throw Failure(Messages::StreamWriteError);
    }
    if (!WriteAllAt(fd, bytes) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        WriteAllAt(fd, old);
        (void)!::ftruncate(fd, off_t(old.size()));
        throw Failure(Messages::StreamWriteError);
    }
}

// As far as the user may set them: the group alone where the owner cannot be given.
void Restore(const QByteArray& name, const Ownership& was) {
    if (::chown(name.constData(), was.owner, was.group) != 0)
        (void)!::chown(name.constData(), uid_t(-1), was.group);
    (void)!::chmod(name.constData(), was.mode);
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const std::optional<Ownership> was = OwnershipOf(name);
    // A file the user may not write is not replaced behind its back (for root the bits stop
    // nothing, as they would not stop a write in place).
    if (was && ::access(name.constData(), W_OK) != 0)
        throw Failure(Messages::CannotCreateFile(path));
    if (was && was->links > 1) {
        WriteInPlace(path, bytes);
        return;
    }
    QSaveFile file(path);
    // A writable file in a folder we may not write to is still saved, in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that write() reports what actually reached the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(Messages::CannotCreateFile(path));
    // A short write on a full disk reports no error of its own; commit() would then succeed.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw Failure(Messages::StreamWriteError);
    }
    if (!file.commit())
        throw Failure(Messages::StreamWriteError);
    if (was)
        Restore(name, *was);
}
