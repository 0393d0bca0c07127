// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveLeftovers.h"

#include "platform/Descriptor.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QByteArray BackupSuffix = QByteArrayLiteral(".velkar-backup");
const QByteArray NewCopySuffix = QByteArrayLiteral(".velkar-new");

// The longest name a folder holds, less room for the number a taken name gets.
constexpr qsizetype LongestName = NAME_MAX - 8;

// The same file by whatever name it was reached, as bytes.
QByteArray WholeName(const QString& path) {
    const QByteArray name = EncodeFileName(path);
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(name.constData(), nullptr),
                                                      std::free);
    if (real)
        return QByteArray(real.get());
    return EncodeFileName(AbsoluteFileName(path));
}

QByteArray FolderOf(const QByteArray& whole) {
    const qsizetype slash = whole.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : whole.left(slash);
}

QByteArray BaseOf(const QByteArray& whole) { return whole.mid(whole.lastIndexOf('/') + 1); }

QString CacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/script-velkar/backups");
}

QByteArray CacheName(const QByteArray& whole) {
    const QByteArray hash =
        QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex().left(16);
    return NameBeside(hash + '-', BaseOf(whole), QByteArray());
}

QString Joined(const QByteArray& folder, const QByteArray& name) {
    return DecodeFileName(folder == "/" ? folder + name : folder + '/' + name);
}

// Which of the names from `first` on a name is (1 for first itself, 2 for first-2 ...), or -1.
int NumberOf(const QByteArray& name, const QByteArray& first) {
    if (name == first)
        return 1;
    if (!name.startsWith(first + '-'))
        return -1;
    bool ok = false;
    const int number = name.mid(first.size() + 1).toInt(&ok);
    return ok && number >= 2 && Numbered(first, number) == name ? number : -1;
}

Descriptor OpenFolder(const QByteArray& folder) {
    return Descriptor(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The names of the regular files of the user's own in the folder that are `first` or a numbered
// form of it, in the order a save takes them.
std::vector<QByteArray> OwnCopies(const Descriptor& folder, const QByteArray& first) {
    const int listed = folder.Valid() ? ::dup(folder.Fd()) : -1;
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return {};
    }
    std::vector<std::pair<int, QByteArray>> found;
    while (const dirent* entry = ::readdir(dir)) {
        const int number = NumberOf(entry->d_name, first);
        struct stat status {};
        if (number < 0 ||
            ::fstatat(folder.Fd(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        found.emplace_back(number, QByteArray(entry->d_name));
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    std::vector<QByteArray> names;
    for (auto& entry : found)
        names.push_back(std::move(entry.second));
    return names;
}

QStringList CopiesIn(const QByteArray& folder, const QByteArray& first) {
    QStringList copies;
    for (const QByteArray& name : OwnCopies(OpenFolder(folder), first))
        copies << Joined(folder, name);
    return copies;
}

bool SameBytes(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    if (::stat(EncodeFileName(a).constData(), &first) != 0 ||
        ::stat(EncodeFileName(b).constData(), &second) != 0 || first.st_size != second.st_size)
        return false;
    try {
        return ReadWholeFile(a) == ReadWholeFile(b);
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

QByteArray NameBeside(const QByteArray& prefix, const QByteArray& name, const QByteArray& suffix) {
    if (prefix.size() + name.size() + suffix.size() <= LongestName)
        return prefix + name + suffix;
    const QByteArray hash =
        QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16);
    qsizetype keep = LongestName - prefix.size() - suffix.size() - hash.size() - 1;
    // Not in the middle of a character.
    while (keep > 0 && (uchar(name[keep]) & 0xC0) == 0x80)
        --keep;
    return prefix + name.left(keep) + '~' + hash + suffix;
}

QByteArray Numbered(const QByteArray& first, int number) {
    return number < 2 ? first : first + '-' + QByteArray::number(number);
}

QString SaveBackupPath(const QString& path, bool besideTheFile) {
    const QByteArray whole = WholeName(path);
    if (besideTheFile)
        return Joined(FolderOf(whole), NameBeside(QByteArray(), BaseOf(whole), BackupSuffix));
    return CacheFolder() + QLatin1Char('/') + DecodeFileName(CacheName(whole));
}

QString SaveNewCopyPath(const QString& path) {
    const QByteArray whole = WholeName(path);
    return Joined(FolderOf(whole),
                  NameBeside(QByteArrayLiteral("."), BaseOf(whole), NewCopySuffix));
}

int OpenBackupCache() {
    const QString folder = CacheFolder();
    const auto refused = [&folder](int error) {
        return FileFailure(Messages::CannotCreateFile(folder), folder, error);
    };
    // The cache itself may be wherever the user put it, a link included; what is missing of it
    // is made for the user alone.
    const QByteArray top = FolderOf(FolderOf(EncodeFileName(folder)));
    for (qsizetype slash = top.indexOf('/', 1); slash != -1; slash = top.indexOf('/', slash + 1))
        ::mkdir(top.left(slash).constData(), 0700);
    ::mkdir(top.constData(), 0700);
    Descriptor at(::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!at.Valid())
        throw refused(errno);
    // Our own folders are never a link nor another user's.
    for (const char* part : {"script-velkar", "backups"}) {
        if (::mkdirat(at.Fd(), part, 0700) != 0 && errno != EEXIST)
            throw refused(errno);
        Descriptor next(::openat(at.Fd(), part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!next.Valid() || ::fstat(next.Fd(), &status) != 0)
            throw refused(errno);
        if (status.st_uid != ::geteuid())
            throw refused(EPERM);
        at = std::move(next);
    }
    return at.Release();
}

QStringList LeftSaveBackups(const QString& path) {
    const QByteArray whole = WholeName(path);
    return CopiesIn(FolderOf(whole), NameBeside(QByteArray(), BaseOf(whole), BackupSuffix)) +
           CopiesIn(EncodeFileName(CacheFolder()), CacheName(whole));
}

QStringList LeftSaveNewCopies(const QString& path) {
    const QByteArray whole = WholeName(path);
    const QByteArray folder = FolderOf(whole);
    // Removed through the folder that was listed, whatever its name leads to meanwhile.
    const Descriptor listed = OpenFolder(folder);
    QStringList left;
    for (const QByteArray& name :
         OwnCopies(listed, NameBeside(QByteArrayLiteral("."), BaseOf(whole), NewCopySuffix))) {
        const QString copy = Joined(folder, name);
        if (SameBytes(copy, path))
            ::unlinkat(listed.Fd(), name.constData(), 0);
        else
            left << copy;
    }
    return left;
}

QStringList SaveLeftoverNotes(const QString& path) {
    QStringList notes;
    if (const QStringList backups = LeftSaveBackups(path); !backups.isEmpty())
        notes << Messages::SaveBackupLeft(backups.join(QStringLiteral(", ")));
    if (const QStringList copies = LeftSaveNewCopies(path); !copies.isEmpty())
        notes << Messages::SaveNewCopyLeft(copies.join(QStringLiteral(", ")));
    return notes;
}
