// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WriteTarget.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"

#include <QList>
#include <cerrno>
#include <climits>
#include <optional>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one name.
constexpr int MostLinks = 40;

Failure CreateError(const QString& path, int error) {
    return FileFailure(Messages::CannotCreateFile(path), path, error);
}

Descriptor OpenPath(int folder, const char* name, int flags) {
    return Descriptor(::openat(folder, name, O_PATH | O_CLOEXEC | flags));
}

// The parts between the slashes; a name that ends in a slash names a folder, as "." in it.
QList<QByteArray> PartsOf(const QByteArray& name) {
    QList<QByteArray> parts;
    for (const QByteArray& part : name.split('/'))
        if (!part.isEmpty())
            parts << part;
    if (name.endsWith('/'))
        parts << QByteArrayLiteral(".");
    return parts;
}

// The kernel's rule for protected links: in a sticky folder that anyone may write, only a link
// of the folder's owner or of the user is followed, so that another user cannot send the user's
// writes to a file of the user's choosing.
void Judge(int folder, const struct stat& link, const QString& path) {
    struct stat held {};
    if (::fstat(folder, &held) != 0)
        throw CreateError(path, errno);
    const bool shared = (held.st_mode & S_ISVTX) && (held.st_mode & S_IWOTH);
    if (shared && link.st_uid != held.st_uid && link.st_uid != ::geteuid())
        throw Failure(Messages::CannotCreateFile(path), Messages::ForeignLinkInSharedFolder(),
                      AbsoluteFileName(path));
}

bool OnProc(int folder) {
    struct statfs system {};
    return ::fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// What the link opened as a path holds; false with errno set when it cannot be read.
bool ReadLink(int link, QByteArray& text) {
    text.resize(PATH_MAX);
    const ssize_t size = ::readlinkat(link, "", text.data(), size_t(text.size()));
    if (size < 0)
        return false;
    text.truncate(size);
    return true;
}

// The folder opened for reading where it may be, so that a rename in it can be made lasting;
// one that may only be searched is still written.
WriteTarget Named(Descriptor folder, const QByteArray& name) {
    Descriptor readable(::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return {readable.Valid() ? std::move(readable) : std::move(folder), DecodeFileName(name),
            Descriptor()};
}

// The file a link of /proc stands for, opened to take bytes: through the program's own
// descriptor when the link is one of them, so that they go where it puts them (at the end of a
// file opened for append, after what was written to it before); else opened anew at its end, as
// what it holds is not ours to drop.
Descriptor StreamOf(int folder, const QByteArray& name, const struct stat& object) {
    bool number = false;
    const int own = name.toInt(&number);
    struct stat status {};
    if (number && own >= 0 && ::fstat(own, &status) == 0 && status.st_dev == object.st_dev &&
        status.st_ino == object.st_ino)
        return Descriptor(::fcntl(own, F_DUPFD_CLOEXEC, 0));
    return Descriptor(
        ::openat(folder, name.constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC));
}

} // namespace

WriteTarget FindWriteTarget(const QString& path) {
    const QByteArray whole = EncodeFileName(path);
    QList<QByteArray> left = PartsOf(whole);
    if (left.isEmpty())
        throw CreateError(path, ENOENT);
    Descriptor folder = OpenPath(AT_FDCWD, whole.startsWith('/') ? "/" : ".", O_DIRECTORY);
    if (!folder.Valid())
        throw CreateError(path, errno);
    // The name itself when it is a link, for a link that leads nowhere.
    std::optional<WriteTarget> asNamed;
    const auto stop = [&](int error) {
        if (asNamed && (error == ENOENT || error == ENOTDIR || error == ELOOP))
            return std::move(*asNamed);
        throw CreateError(path, error);
    };
    for (int links = 0;;) {
        const QByteArray part = left.takeFirst();
        const bool last = left.isEmpty();
        Descriptor entry = OpenPath(folder.Fd(), part.constData(), O_NOFOLLOW);
        struct stat status {};
        if (!entry.Valid() || ::fstat(entry.Fd(), &status) != 0) {
            if (last && errno == ENOENT && !asNamed)
                return Named(std::move(folder), part);
            return stop(errno);
        }
        if (!S_ISLNK(status.st_mode)) {
            if (last)
                return Named(std::move(folder), part);
            if (!S_ISDIR(status.st_mode))
                return stop(ENOTDIR);
            folder = std::move(entry);
            continue;
        }
        Judge(folder.Fd(), status, path);
        if (OnProc(folder.Fd())) {
            Descriptor object = OpenPath(folder.Fd(), part.constData(), 0);
            struct stat kind {};
            if (!object.Valid() || ::fstat(object.Fd(), &kind) != 0)
                throw CreateError(path, errno);
            if (S_ISDIR(kind.st_mode) && !last) {
                folder = std::move(object);
                continue;
            }
            if (S_ISDIR(kind.st_mode) || !last)
                throw CreateError(path, S_ISDIR(kind.st_mode) ? EISDIR : ENOTDIR);
            Descriptor stream = StreamOf(folder.Fd(), part, kind);
            if (!stream.Valid())
                throw CreateError(path, errno);
            return {Descriptor(), DecodeFileName(part), std::move(stream)};
        }
        if (++links > MostLinks)
            return stop(ELOOP);
        if (last && !asNamed)
            asNamed = Named(Descriptor(::dup(folder.Fd())), part);
        QByteArray text;
        if (!ReadLink(entry.Fd(), text))
            return stop(errno);
        left = PartsOf(text) + left;
        if (left.isEmpty())
            return stop(ENOENT);
        if (text.startsWith('/'))
            folder = OpenPath(AT_FDCWD, "/", O_DIRECTORY);
    }
}
