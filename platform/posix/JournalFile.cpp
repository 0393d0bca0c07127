// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JournalFile.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/JournalReasons.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace {

[[noreturn]] void Fail(const QString& path) {
    throw FileFailure(Messages::CannotCreateFile(path), path, errno);
}

// Each missing folder of the path made readable by its owner alone.
void MakeFolders(const QString& folder) {
    if (folder.isEmpty() || QFileInfo::exists(folder))
        return;
    MakeFolders(QFileInfo(folder).path() == folder ? QString() : QFileInfo(folder).path());
    if (::mkdir(EncodeFileName(folder).constData(), 0700) != 0 && errno != EEXIST)
        Fail(folder);
}

// The journals' folder, opened without following a link at its name: a folder of the user's own
// that no one else may write. An unset write bit of the group or others is the user's to fix; a
// folder of another user is not.
Descriptor OpenFolder(const QString& folder) {
    const QByteArray name = EncodeFileName(folder);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        RefuseJournalFolder(folder, JournalFolderIsLink());
    Descriptor fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid() || ::fstat(fd.Fd(), &status) != 0)
        RefuseJournalFolder(folder, SystemReason(errno));
    if (status.st_uid != ::geteuid())
        RefuseJournalFolder(folder, JournalFolderOfAnotherUser());
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 &&
        ::fchmod(fd.Fd(), status.st_mode & 07755) != 0)
        RefuseJournalFolder(folder, SystemReason(errno));
    return fd;
}

bool Missing(const QString& path) {
    struct stat status {};
    return ::lstat(EncodeFileName(path).constData(), &status) != 0 && errno == ENOENT;
}

// A journal in the folder, opened without following a link and without waiting on a FIFO: a
// regular file of the user's own, or an invalid descriptor.
Descriptor OpenOwnJournal(int folder, const char* name, int flags, struct stat& status) {
    Descriptor fd(::openat(folder, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Valid() && (::fstat(fd.Fd(), &status) != 0 || !S_ISREG(status.st_mode) ||
                       status.st_uid != ::geteuid()))
        return Descriptor();
    return fd;
}

// A lock of its own on the file is refused while the copy that writes it holds one.
bool Held(int fd) { return ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

QDateTime ChangedAt(const struct stat& status) {
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 +
                                          status.st_mtim.tv_nsec / 1000000);
}

// Up to `size` bytes from `offset`, fewer where the file ends first.
QByteArray ReadAt(int fd, qint64 offset, qint64 size, const QString& path) {
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(size - done), offset + done);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileFailure(Messages::CannotOpenFile(path), path, errno);
        done += got;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

} // namespace

JournalFile::JournalFile(QString path, Descriptor fd)
    : path_(std::move(path)), fd_(std::move(fd)) {}

JournalFile::JournalFile(const QString& path) : path_(path) {
    const QString folderName = QFileInfo(path).path();
    MakeFolders(folderName);
    const Descriptor folder = OpenFolder(folderName);
    fd_ = Descriptor(::openat(folder.Fd(), EncodeFileName(QFileInfo(path).fileName()).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd_.Valid() || ::flock(fd_.Fd(), LOCK_EX | LOCK_NB) != 0)
        Fail(path);
}

std::unique_ptr<JournalFile> JournalFile::TakeOver(const QString& path) {
    const Descriptor folder = OpenFolder(QFileInfo(path).path());
    struct stat status {};
    Descriptor fd = OpenOwnJournal(
        folder.Fd(), EncodeFileName(QFileInfo(path).fileName()).constData(), O_RDWR, status);
    if (!fd.Valid())
        throw Failure(Messages::CannotOpenFile(path), NoJournalOfYourOwn(), path);
    if (::flock(fd.Fd(), LOCK_EX | LOCK_NB) != 0 || ::lseek(fd.Fd(), 0, SEEK_END) < 0)
        throw FileFailure(Messages::CannotOpenFile(path), path, errno);
    return std::unique_ptr<JournalFile>(new JournalFile(path, std::move(fd)));
}

QByteArray JournalFile::Read(qint64 limit) {
    struct stat status {};
    if (::fstat(fd_.Fd(), &status) != 0)
        throw FileFailure(Messages::CannotOpenFile(path_), path_, errno);
    if (status.st_size > limit)
        throw Failure(Messages::CannotOpenFile(path_), JournalTooLarge(limit), path_);
    return ReadAt(fd_.Fd(), 0, status.st_size, path_);
}

void JournalFile::CutTo(qint64 length) {
    if (::ftruncate(fd_.Fd(), length) != 0 || ::lseek(fd_.Fd(), 0, SEEK_END) < 0)
        Fail(path_);
}

void JournalFile::Append(QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd_.Fd(), bytes.data() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            throw FileFailure(Messages::CannotCreateFile(path_), path_,
                              written == 0 ? ENOSPC : errno);
    }
    if (::fdatasync(fd_.Fd()) != 0)
        Fail(path_);
}

namespace {

// Errors of a copy by the system that are the journal's, not a reason to copy in pieces instead.
bool JournalsOwn(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The unit of a write past the system's cache, and of the blocks a file system shares.
constexpr qint64 Block = 4096;

// Whether the file system shares the source's blocks with the journal from `at` (a reflink).
bool Shared(int from, int to, qint64 length, off_t at) {
    file_clone_range range{};
    range.src_fd = from;
    range.src_length = quint64(length);
    range.dest_offset = quint64(at);
    return length > 0 && at % Block == 0 && ::ioctl(to, FICLONERANGE, &range) == 0;
}

// Up to `size` bytes from `offset`, fewer only where the file ends; -1 with errno on an error.
ssize_t ReadFull(int fd, char* data, qint64 size, qint64 offset) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size_t(size - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return ssize_t(done);
}

// 0, or the errno of a write that failed.
int WriteAt(int fd, const char* data, qint64 size, qint64 offset) {
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::pwrite(fd, data + done, size_t(size - done), offset + done);
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            return written == 0 ? ENOSPC : errno;
    }
    return 0;
}

// The journal's descriptor writing past the system's cache, while it lasts: the disk takes the
// bytes from the program's buffer, which saves the system a copy of each. Only where that is a
// gain: ext2, ext3 and ext4 share no blocks, and copy a file in the system's cache.
class DirectWrites {
public:
    DirectWrites(int fd, off_t at) : fd_(fd), flags_(::fcntl(fd, F_GETFL)) {
        struct statfs system {};
        on_ = at % Block == 0 && flags_ >= 0 && ::fstatfs(fd, &system) == 0 &&
              system.f_type == EXT4_SUPER_MAGIC && ::fcntl(fd, F_SETFL, flags_ | O_DIRECT) == 0;
    }
    ~DirectWrites() {
        if (on_)
            ::fcntl(fd_, F_SETFL, flags_);
    }
    DirectWrites(const DirectWrites&) = delete;
    DirectWrites& operator=(const DirectWrites&) = delete;
    bool On() const { return on_; }

private:
    int fd_;
    int flags_;
    bool on_ = false;
};

enum class Piecewise { Done, SourceEnded, DirectRefused };

// The source's `length` bytes from `in` read in pieces into a buffer aligned for the disk, each
// written from `out` and given to `passed`; written past the cache, the last piece is filled up
// to a whole block and the journal cut back after it.
Piecewise CopyInPieces(int from, off_t in, int to, off_t out, qint64 length, bool direct,
                       const std::function<void(QByteArrayView)>& passed, const QString& path,
                       int directFrom = -1) {
    const std::unique_ptr<char, decltype(&std::free)> buffer(
        static_cast<char*>(std::aligned_alloc(Block, JournalPiece)), std::free);
    if (!buffer)
        throw std::bad_alloc();
    for (qint64 done = 0; done < length;) {
        const qint64 wanted = std::min(length - done, JournalPiece);
        // Read past the cache too, whole blocks at a time, the disk putting them in the buffer;
        // one read short of them ends the copy, as the file's end does, and one refused goes
        // on through the cache.
        const ssize_t got =
            directFrom < 0 ? ReadFull(from, buffer.get(), wanted, in + done)
                           : std::min<ssize_t>(ssize_t(wanted),
                                               ::pread(directFrom, buffer.get(),
                                                       size_t((wanted + Block - 1) / Block * Block),
                                                       in + done));
        if (got < 0 && directFrom >= 0) {
            directFrom = -1;
            continue;
        }
        if (got <= 0 || (directFrom >= 0 && got < wanted))
            return Piecewise::SourceEnded;
        const qint64 size = direct ? (got + Block - 1) / Block * Block : got;
        std::memset(buffer.get() + got, 0, size_t(size - got));
        if (const int error = WriteAt(to, buffer.get(), size, out + done)) {
            if (direct && error == EINVAL && done == 0)
                return Piecewise::DirectRefused;
            throw FileFailure(Messages::CannotCreateFile(path), path, error);
        }
        passed(QByteArrayView(buffer.get(), got));
        done += got;
    }
    if (direct && ::ftruncate(to, out + length) != 0)
        throw FileFailure(Messages::CannotCreateFile(path), path, errno);
    return Piecewise::Done;
}

} // namespace

JournalFile::Copied JournalFile::AppendCopyOf(const QString& source, qint64 length,
                                              const std::function<void(QByteArrayView)>& passed) {
    const Descriptor from(
        ::open(EncodeFileName(source).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    const off_t start = ::lseek(fd_.Fd(), 0, SEEK_END);
    if (start < 0)
        Fail(path_);
    if (!from.Valid() || ::fstat(from.Fd(), &status) != 0 || !S_ISREG(status.st_mode))
        return Copied::Not;
    const auto end = [this, start](Copied copied) {
        if (copied == Copied::Not)
            CutTo(start);
        else if (::lseek(fd_.Fd(), 0, SEEK_END) < 0)
            Fail(path_);
        return copied;
    };
    if (Shared(from.Fd(), fd_.Fd(), length, start))
        return end(Copied::BySystem);
    {
        DirectWrites direct(fd_.Fd(), start);
        if (direct.On()) {
            // The source read past the cache too when it is the same file there, which spares
            // the system the copy of its bytes into the buffer.
            struct stat again {};
            const Descriptor directFrom(::open(EncodeFileName(source).constData(),
                                               O_RDONLY | O_CLOEXEC | O_NOCTTY | O_DIRECT));
            const bool same = directFrom.Valid() && ::fstat(directFrom.Fd(), &again) == 0 &&
                              again.st_dev == status.st_dev && again.st_ino == status.st_ino;
            const Piecewise copied = CopyInPieces(from.Fd(), 0, fd_.Fd(), start, length, true,
                                                  passed, path_, same ? directFrom.Fd() : -1);
            if (copied != Piecewise::DirectRefused)
                return end(copied == Piecewise::Done ? Copied::ThroughPieces : Copied::Not);
        }
    }
    // The system copies within the kernel, on a network's file system on the server.
    off_t in = 0, out = start;
    while (in < length) {
        const ssize_t copied =
            ::copy_file_range(from.Fd(), &in, fd_.Fd(), &out, size_t(length - in), 0);
        if (copied > 0 || (copied < 0 && errno == EINTR))
            continue;
        if (copied < 0 && JournalsOwn(errno))
            Fail(path_);
        break;
    }
    if (in == length)
        return end(Copied::BySystem);
    // Where it cannot, or stopped short, in pieces: a file that ends early ends the copy.
    const bool bySystem = in > 0;
    const auto rest = [&](QByteArrayView piece) {
        if (!bySystem)
            passed(piece);
    };
    if (CopyInPieces(from.Fd(), in, fd_.Fd(), out, length - in, false, rest, path_) !=
        Piecewise::Done)
        return end(Copied::Not);
    return end(bySystem ? Copied::BySystem : Copied::ThroughPieces);
}

void JournalFile::ReadPieces(qint64 offset, qint64 length,
                             const std::function<void(QByteArrayView)>& piece) {
    // One buffer for every piece, so that its pages are not faulted in again each time.
    std::vector<char> bytes(size_t(std::min(length, JournalPiece)));
    for (qint64 done = 0; done < length;) {
        const ssize_t got =
            ::pread(fd_.Fd(), bytes.data(),
                    size_t(std::min<qint64>(length - done, qint64(bytes.size()))), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw FileFailure(Messages::CannotOpenFile(path_), path_, got == 0 ? EIO : errno);
        piece(QByteArrayView(bytes.data(), got));
        done += got;
    }
}

void JournalFile::Overwrite(qint64 offset, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::pwrite(fd_.Fd(), bytes.data() + done, size_t(bytes.size() - done), offset + done);
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            throw FileFailure(Messages::CannotCreateFile(path_), path_,
                              written == 0 ? ENOSPC : errno);
    }
    if (::fdatasync(fd_.Fd()) != 0)
        Fail(path_);
}

qint64 JournalFile::Size() const {
    struct stat status {};
    if (::fstat(fd_.Fd(), &status) != 0)
        throw FileFailure(Messages::CannotOpenFile(path_), path_, errno);
    return status.st_size;
}

void JournalFile::Remove() {
    ::unlink(EncodeFileName(path_).constData());
    fd_ = Descriptor();
}

void CheckJournalFolder(const QString& folder) {
    if (!Missing(folder))
        OpenFolder(folder);
}

std::vector<LeftJournalFile> LeftJournalFiles(const QString& folder, qint64 headBytes,
                                              qint64 sizeLimit) {
    if (Missing(folder))
        return {};
    struct stat status {};
    const Descriptor folderFd = OpenFolder(folder);
    // The listing reads a descriptor of its own, which closedir closes.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(::dup(folderFd.Fd())),
                                                      ::closedir);
    if (!listing)
        throw FileFailure(Messages::CannotOpenFile(folder), folder, errno);
    std::vector<LeftJournalFile> left;
    while (const dirent* entry = ::readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith(".journal"))
            continue;
        const Descriptor fd = OpenOwnJournal(folderFd.Fd(), name.constData(), O_RDONLY, status);
        // A journal without its first record holds no edit.
        if (!fd.Valid() || status.st_size == 0 || Held(fd.Fd()))
            continue;
        const QString path = folder + QLatin1Char('/') + DecodeFileName(name);
        if (status.st_size > sizeLimit)
            left.push_back({path, ChangedAt(status), {}, JournalTooLarge(sizeLimit)});
        else
            left.push_back({path,
                            ChangedAt(status),
                            ReadAt(fd.Fd(), 0, std::min<qint64>(headBytes, status.st_size), path),
                            {}});
    }
    SortOldestFirst(left);
    return left;
}

bool JournalHeld(const QString& path) {
    const Descriptor fd(
        ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    return fd.Valid() && Held(fd.Fd());
}

QString UserJournalFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is no base directory, as the XDG rules say.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/script-velkar");
}
