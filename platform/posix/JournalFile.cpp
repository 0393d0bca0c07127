// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JournalFile.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/JournalReasons.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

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
