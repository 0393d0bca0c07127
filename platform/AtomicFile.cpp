// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/Failure.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"
#include "platform/SaveBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode, owner and group a replaced file had, to give the new one.
struct Ownership {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

// Closes the descriptor however the write ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

Failure WriteError(const QString& path, int error) {
    return FileFailure(Messages::StreamWriteError(), path, error);
}

// Every byte at its offset from the start; false with errno set when the file takes no more.
bool WriteAllAt(int fd, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// Every byte in order to a stream, waiting while a non-blocking one is full.
bool WriteAll(int fd, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written > 0) {
            done += written;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
    }
    return true;
}

bool Writable(const QByteArray& name) { return ::access(name.constData(), W_OK) == 0; }

void SyncFolder(const QString& folder) {
    const Descriptor dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY));
    if (dir.Fd() >= 0)
        ::fsync(dir.Fd());
}

// A FIFO or a device takes the bytes as they come; it has no old content to keep.
void WriteStream(const QString& path, const QByteArray& bytes) {
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0)
        throw FileFailure(Messages::CannotCreateFile(path), path, errno);
    if (!WriteAll(file.Fd(), bytes))
        throw WriteError(path, errno);
}

// The old bytes, whole and on the disk, before the file is touched. Written in one step, so that
// a backup that is there is always whole.
void WriteBackup(const QString& backup, const QString& path, const QByteArray& old) {
    const QString folder = QFileInfo(backup).absolutePath();
    QDir().mkpath(folder);
    QSaveFile copy(backup);
    // Whoever may read the file, only its user reads the copy.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        copy.write(old) != old.size() || !copy.commit())
        throw Failure(Messages::StreamWriteError(), copy.errorString(),
                      QFileInfo(path).absoluteFilePath());
    SyncFolder(folder);
}

// Makes room for the new bytes before the old ones are touched, so that a full disk or a size
// limit fails the save while the file is still whole. The file keeps its size meanwhile: a save
// killed now leaves the old bytes alone, with no gap of zeros after them. Where the file system
// cannot reserve, the write goes ahead and a failure puts the old bytes back.
int Reserve(int fd, qsizetype oldSize, qsizetype newSize) {
    if (newSize <= oldSize)
        return 0;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        rlim_t(newSize) > limit.rlim_cur)
        return EFBIG;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(newSize)) == 0)
        return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

void WriteInPlace(const QString& path, const QByteArray& bytes, bool folderWritable) {
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
    if (file.Fd() < 0)
        throw FileFailure(Messages::CannotCreateFile(path), path, errno);
    const int fd = file.Fd();
    const QByteArray old = ReadStream(fd, path, std::numeric_limits<qsizetype>::max() / 2);
    if (old == bytes)
        return;
    const QString backup = FreeSaveBackupPath(path, folderWritable);
    WriteBackup(backup, path, old);
    const QByteArray backupName = QFile::encodeName(backup);
    if (const int error = Reserve(fd, old.size(), bytes.size()); error != 0) {
        // Gives back what a part of the reservation may hold past the end.
        (void)!::ftruncate(fd, off_t(old.size()));
        ::unlink(backupName.constData());
        throw WriteError(path, error);
    }
    if (WriteAllAt(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0) {
        ::unlink(backupName.constData());
        return;
    }
    const int error = errno;
    if (WriteAllAt(fd, old) && ::ftruncate(fd, off_t(old.size())) == 0 && ::fsync(fd) == 0) {
        ::unlink(backupName.constData());
        throw WriteError(path, error);
    }
    throw Failure(Messages::StreamWriteError(),
                  Messages::OldTextKeptIn(SystemReason(error), backup),
                  QFileInfo(path).absoluteFilePath());
}

// As far as the user may set them: the group alone where the owner cannot be given.
void Restore(const QByteArray& name, const Ownership& was) {
    if (::chown(name.constData(), was.owner, was.group) != 0)
        (void)!::chown(name.constData(), uid_t(-1), was.group);
    (void)!::chmod(name.constData(), was.mode);
}

void WriteReplacing(const QString& path, const QByteArray& bytes,
                    const std::optional<Ownership>& was) {
    QSaveFile file(path);
    // Unbuffered, so that write() reports what actually reached the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(Messages::CannotCreateFile(path), file.errorString(),
                      QFileInfo(path).absoluteFilePath());
    // A short write on a full disk reports no error of its own, and commit() would then succeed;
    // writing the rest again gives the reason.
    qsizetype done = 0;
    for (qint64 written; done < bytes.size(); done += written) {
        written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            break;
    }
    if (done != bytes.size()) {
        const QString reason =
            file.error() == QFileDevice::NoError ? SystemReason(ENOSPC) : file.errorString();
        file.cancelWriting();
        throw Failure(Messages::StreamWriteError(), reason, QFileInfo(path).absoluteFilePath());
    }
    if (!file.commit())
        throw Failure(Messages::StreamWriteError(), file.errorString(),
                      QFileInfo(path).absoluteFilePath());
    if (was)
        Restore(QFile::encodeName(path), *was);
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT)
            throw FileFailure(Messages::CannotCreateFile(path), path, errno);
        WriteReplacing(path, bytes, std::nullopt);
        return;
    }
    if (S_ISDIR(status.st_mode))
        throw FileFailure(Messages::CannotCreateFile(path), path, EISDIR);
    if (!S_ISREG(status.st_mode)) {
        WriteStream(path, bytes);
        return;
    }
    // A file the user may not write is not replaced behind its back (for root the bits stop
    // nothing, as they would not stop a write in place).
    if (!Writable(name))
        throw FileFailure(Messages::CannotCreateFile(path), path, errno);
    const bool folderWritable = Writable(QFile::encodeName(QFileInfo(path).absolutePath()));
    if (status.st_nlink > 1 || !folderWritable) {
        WriteInPlace(path, bytes, folderWritable);
        return;
    }
    WriteReplacing(path, bytes, Ownership{status.st_mode & 07777, status.st_uid, status.st_gid});
}
