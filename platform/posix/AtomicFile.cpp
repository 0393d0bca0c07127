// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/Descriptor.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"
#include "platform/SaveLeftovers.h"
#include "platform/WriteTarget.h"
#include "platform/posix/FileAttributes.h"
#include "platform/posix/SaveNames.h"

#include <QFileInfo>
#include <cerrno>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a new one replaces, held open for its mode, owner, group and attributes to give the
// new one.
struct Replaced {
    Descriptor file;
    struct stat status;
};

// Where the file is: its folder, held open so that every step names the same folder even if
// another program puts a link in its place meanwhile, and its name in that folder.
struct Place {
    Descriptor folder;
    QByteArray name;
    QString path; // as the user named it, for messages
};

Failure WriteError(const QString& path, int error) {
    return FileFailure(Messages::StreamWriteError(), path, error);
}

Failure CreateError(const QString& path, int error) {
    return FileFailure(Messages::CannotCreateFile(path), path, error);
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

// Names an unnamed file (O_TMPFILE) in the folder; false with errno set when it cannot.
bool LinkUnnamed(int fd, int folder, const QByteArray& name) {
    if (::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
        return true;
    // Without the right to link by descriptor, through the process's own view of it.
    if (errno != ENOENT && errno != EPERM)
        return false;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// A new file the folder does not name yet: an unnamed one where the file system has them, else one
// under the first free name from `first` (then `named` is set to it). Nothing that stands at a
// name is followed or overwritten.
Descriptor CreateUnnamed(int folder, const QByteArray& first, mode_t mode,
                         std::optional<QByteArray>& named) {
    const int unnamed = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return Descriptor(unnamed);
    for (int number = 1;; ++number) {
        const QByteArray name = Numbered(first, number);
        const int fd = ::openat(folder, name.constData(),
                                O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) {
            named = name;
            return Descriptor(fd);
        }
        if (errno != EEXIST)
            return Descriptor();
    }
}

// Gives a file made by CreateUnnamed the first free name from `first`, and returns it.
QByteArray Name(int fd, int folder, const QByteArray& first, std::optional<QByteArray>& named) {
    if (named)
        return *named;
    for (int number = 1;; ++number) {
        const QByteArray name = Numbered(first, number);
        if (LinkUnnamed(fd, folder, name)) {
            named = name;
            return name;
        }
        if (errno != EEXIST)
            return QByteArray();
    }
}

// A FIFO, a device or a pipe takes the bytes as they come; it has no old content to keep, and
// cannot take back what it got, so they are made whole first.
bool WriteStream(int fd, const QString& path, const ByteSource& source) {
    const std::optional<QByteArray> bytes = GatheredBytes(source);
    if (bytes && !WriteAll(fd, *bytes))
        throw WriteError(path, errno);
    return bytes.has_value();
}

// A backup written: its folder and its name there, to remove it once the save is done.
struct Backup {
    Descriptor folder;
    QByteArray name;
    QString path;
};

// The old bytes, whole and on the disk, before the file is touched: written unnamed and then
// given a free name, so that a backup that is there is always whole, and nothing that stands at
// a name (another user's link, say) is followed or overwritten.
Backup WriteBackup(const Place& place, const QByteArray& old, bool besideTheFile) {
    const QString first = SaveBackupPath(place.path, besideTheFile);
    Backup backup{Descriptor(besideTheFile ? ::dup(place.folder.Fd()) : OpenBackupCache()),
                  EncodeFileName(QFileInfo(first).fileName()), QString()};
    const auto failed = [&place](int error) { return WriteError(place.path, error); };
    if (!backup.folder.Valid())
        throw failed(errno);
    std::optional<QByteArray> named;
    const Descriptor copy = CreateUnnamed(backup.folder.Fd(), backup.name, 0600, named);
    if (!copy.Valid())
        throw failed(errno);
    const auto drop = [&] {
        if (named)
            ::unlinkat(backup.folder.Fd(), named->constData(), 0);
    };
    if (!WriteAll(copy.Fd(), old) || ::fsync(copy.Fd()) != 0) {
        const int error = errno;
        drop();
        throw failed(error);
    }
    backup.name = Name(copy.Fd(), backup.folder.Fd(), backup.name, named);
    if (backup.name.isEmpty())
        throw failed(errno);
    ::fsync(backup.folder.Fd());
    backup.path = FolderOfFileName(first) + QLatin1Char('/') + DecodeFileName(backup.name);
    return backup;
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

void WriteInPlace(const Place& place, const struct stat& was, const QByteArray& bytes,
                  bool besideTheFile) {
    const Descriptor file(::openat(place.folder.Fd(), place.name.constData(),
                                   O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid())
        throw CreateError(place.path, errno);
    // The file that was looked at, not one put in its place since.
    struct stat status {};
    if (::fstat(file.Fd(), &status) != 0 || status.st_dev != was.st_dev ||
        status.st_ino != was.st_ino)
        throw CreateError(place.path, ESTALE);
    const int fd = file.Fd();
    const QByteArray old = ReadStream(fd, place.path, std::numeric_limits<qsizetype>::max() / 2);
    if (old == bytes)
        return;
    const Backup backup = WriteBackup(place, old, besideTheFile);
    const auto dropBackup = [&backup] {
        ::unlinkat(backup.folder.Fd(), backup.name.constData(), 0);
    };
    if (const int error = Reserve(fd, old.size(), bytes.size()); error != 0) {
        // Gives back what a part of the reservation may hold past the end.
        (void)!::ftruncate(fd, off_t(old.size()));
        dropBackup();
        throw WriteError(place.path, error);
    }
    if (WriteAllAt(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0) {
        dropBackup();
        return;
    }
    const int error = errno;
    if (WriteAllAt(fd, old) && ::ftruncate(fd, off_t(old.size())) == 0 && ::fsync(fd) == 0) {
        dropBackup();
        throw WriteError(place.path, error);
    }
    throw Failure(Messages::StreamWriteError(),
                  Messages::OldTextKeptIn(SystemReason(error), backup.path),
                  AbsoluteFileName(place.path));
}

// The new bytes go to a file of their own as the source makes them, which is given the old file's
// owner, group, mode, ACL and attributes through its descriptor while no other name leads to it,
// and is then renamed over the old one; a source that gives up leaves no new file and the old one
// as it was.
bool WriteReplacing(const Place& place, const ByteSource& source,
                    const std::optional<Replaced>& was) {
    const int folder = place.folder.Fd();
    const QByteArray first = NameBeside(QByteArrayLiteral("."), place.name, ".velkar-new");
    std::optional<QByteArray> named;
    // Made as a new file is, so that its mode tells what the user's umask gives one.
    const Descriptor file = CreateUnnamed(folder, first, 0666, named);
    if (!file.Valid())
        throw CreateError(place.path, errno);
    const int fd = file.Fd();
    struct stat made {};
    const bool kept = ::fstat(fd, &made) == 0 && ::fchmod(fd, 0600) == 0;
    const auto fail = [&](int error) {
        if (named)
            ::unlinkat(folder, named->constData(), 0);
        return WriteError(place.path, error);
    };
    if (!kept)
        throw fail(errno);
    const auto drop = [&] {
        if (named)
            ::unlinkat(folder, named->constData(), 0);
    };
    bool given = false;
    try {
        given = source([&](QByteArrayView piece) {
            if (!WriteAll(fd, piece))
                throw fail(errno);
        });
    } catch (...) {
        drop();
        throw;
    }
    if (!given) {
        drop();
        return false;
    }
    const mode_t mode = (was ? was->status.st_mode : made.st_mode) & 07777;
    if (was) {
        // As far as the user may set them: the group alone where the owner cannot be given.
        if (::fchown(fd, was->status.st_uid, was->status.st_gid) != 0)
            (void)!::fchown(fd, uid_t(-1), was->status.st_gid);
    }
    if (::fchmod(fd, mode) != 0)
        throw fail(errno);
    if (was) {
        if (const int error = CopyAttributes(was->file.Fd(), fd); error != 0)
            throw fail(error);
        // The ACL gave the group's bits from its mask, which the old mode showed too; a bit the
        // system dropped on the way is asked for again.
        struct stat given {};
        if (::fstat(fd, &given) != 0 ||
            ((given.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0))
            throw fail(errno);
    }
    if (::fsync(fd) != 0)
        throw fail(errno);
    const QByteArray name = Name(fd, folder, first, named);
    if (name.isEmpty())
        throw fail(errno);
    if (::renameat(folder, name.constData(), folder, place.name.constData()) != 0)
        throw fail(errno);
    ::fsync(folder);
    return true;
}

// Whether a new file can stand in for this one: it can be given the old one's owner, and no
// sticky folder keeps it from the rename. Otherwise the file is written where it stands, with a
// backup, as one with several names is.
bool OwnerKept(const struct stat& file) { return ::geteuid() == 0 || file.st_uid == ::geteuid(); }

} // namespace

bool WriteFileAtomically(const QString& path, const ByteSource& source) {
    WriteTarget target = FindWriteTarget(path);
    if (target.stream.Valid())
        return WriteStream(target.stream.Fd(), path, source);
    const Place place{std::move(target.folder), EncodeFileName(target.name), path};
    struct stat status {};
    if (::fstatat(place.folder.Fd(), place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            throw CreateError(path, errno);
        return WriteReplacing(place, source, std::nullopt);
    }
    // A link that leads nowhere is replaced by the file, never written through.
    if (S_ISLNK(status.st_mode))
        return WriteReplacing(place, source, std::nullopt);
    if (S_ISDIR(status.st_mode))
        throw CreateError(path, EISDIR);
    if (!S_ISREG(status.st_mode)) {
        const Descriptor stream(::openat(place.folder.Fd(), place.name.constData(),
                                         O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        if (!stream.Valid())
            throw CreateError(path, errno);
        return WriteStream(stream.Fd(), path, source);
    }
    // A file the user may not write is not replaced behind its back (for root the bits stop
    // nothing, as they would not stop a write in place).
    if (::faccessat(place.folder.Fd(), place.name.constData(), W_OK, 0) != 0)
        throw CreateError(path, errno);
    const bool folderWritable = ::faccessat(place.folder.Fd(), ".", W_OK | X_OK, 0) == 0;
    if (status.st_nlink > 1 || !folderWritable || !OwnerKept(status)) {
        const std::optional<QByteArray> bytes = GatheredBytes(source);
        if (bytes)
            WriteInPlace(place, status, *bytes, folderWritable);
        return bytes.has_value();
    }
    // Read where it may be, else opened as a path, which is enough for what a new file takes.
    Descriptor old(::openat(place.folder.Fd(), place.name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!old.Valid())
        old = Descriptor(
            ::openat(place.folder.Fd(), place.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat was {};
    if (!old.Valid() || ::fstat(old.Fd(), &was) != 0)
        throw CreateError(path, errno);
    // The file that was looked at, not one put in its place since.
    if (was.st_dev != status.st_dev || was.st_ino != status.st_ino)
        throw CreateError(path, ESTALE);
    return WriteReplacing(place, source, Replaced{std::move(old), was});
}
