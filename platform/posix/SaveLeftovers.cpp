// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveLeftovers.h"

#include "platform/Descriptor.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"
#include "platform/posix/SaveNames.h"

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

// Works out where a save puts its backup and its new copy, and finds the ones still lying there. A
// path is first turned into one whole name, whose folder and base feed NameBeside, with Numbered
// giving the later forms. FindSaveLeftovers builds the same first names as SaveBackupPath and
// SaveNewCopyPath and lists the folders for them, so both sides must change together or leftovers
// go unseen. Only OpenBackupCache creates folders; the search takes a missing cache as an empty
// one.
const QByteArray BackupSuffix = QByteArrayLiteral(".velkar-backup");
const QByteArray NewCopySuffix = QByteArrayLiteral(".velkar-new");

// The longest name a folder holds, less room for the number a taken name gets.
constexpr qsizetype LongestName = NAME_MAX - 8;

// The same file by whatever name it was reached, as bytes.
QByteArray WholeName(const QString& path) {
    const QByteArray name = EncodeFileName(path);
    // realpath allocates its result with malloc, so it is released with free.
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(name.constData(), nullptr),
                                                      std::free);
    if (real)
        return QByteArray(real.get());
    // realpath fails for a file that does not exist yet, which then goes by its absolute name.
    return EncodeFileName(AbsoluteFileName(path));
}

QByteArray FolderOf(const QByteArray& whole) {
    const qsizetype slash = whole.lastIndexOf('/');
    // A slash at 0 is the root itself: "/notes" gives "/" and not an empty name, while
    // "/home/notes" gives "/home".
    return slash <= 0 ? QByteArray("/") : whole.left(slash);
}

QByteArray BaseOf(const QByteArray& whole) { return whole.mid(whole.lastIndexOf('/') + 1); }

QString CacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/script-velkar/backups");
}

// One cache takes backups from many folders, so the hash of the whole path keeps /a/notes and
// /b/notes apart.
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
    // The number is turned back into a name and compared, as toInt also takes spellings that
    // Numbered never makes: "first-02" reads as 2 but would be "first-2", so it is refused.
    return ok && number >= 2 && Numbered(first, number) == name ? number : -1;
}

Descriptor OpenFolder(const QByteArray& folder) {
    return Descriptor(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// For each of `firsts`, the names of the regular files of the user's own in the folder that are
// it or a numbered form of it, in the order a save takes them; the folder is listed once.
std::vector<std::vector<QByteArray>> OwnCopies(const Descriptor& folder,
                                               const std::vector<QByteArray>& firsts) {
    std::vector<std::vector<std::pair<int, QByteArray>>> found(firsts.size());
    // closedir closes the descriptor it works on, so the listing gets a duplicate and the caller's
    // own stays open for fstatat here and unlinkat afterwards.
    const int listed = folder.Valid() ? ::dup(folder.Fd()) : -1;
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    // fdopendir takes over the descriptor only when it succeeds.
    if (!dir && listed >= 0)
        ::close(listed);
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        for (size_t k = 0; k < firsts.size(); ++k) {
            const int number = NumberOf(entry->d_name, firsts[k]);
            struct stat status {};
            // The entry itself is looked at, so a link is passed over even when it leads to a
            // regular file.
            if (number < 0 ||
                ::fstatat(folder.Fd(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
                continue;
            found[k].emplace_back(number, QByteArray(entry->d_name));
        }
    }
    if (dir)
        ::closedir(dir);
    // There is one list for each first name even when the folder could not be opened, so callers
    // may index the result unchecked.
    std::vector<std::vector<QByteArray>> names(firsts.size());
    for (size_t k = 0; k < firsts.size(); ++k) {
        // Pairs sort by number first, which puts "-2" before "-10"; sorting the names as bytes
        // would turn them round.
        std::sort(found[k].begin(), found[k].end());
        for (auto& entry : found[k])
            names[k].push_back(std::move(entry.second));
    }
    return names;
}

bool SameBytes(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    // Different sizes settle the answer without reading either file.
    if (::stat(EncodeFileName(a).constData(), &first) != 0 ||
        ::stat(EncodeFileName(b).constData(), &second) != 0 || first.st_size != second.st_size)
        return false;
    try {
        return ReadWholeFile(a) == ReadWholeFile(b);
    } catch (const Failure&) {
        // A file that cannot be read counts as different, so FindSaveLeftovers keeps the copy.
        return false;
    }
}

} // namespace

QByteArray NameBeside(const QByteArray& prefix, const QByteArray& name, const QByteArray& suffix) {
    if (prefix.size() + name.size() + suffix.size() <= LongestName)
        return prefix + name + suffix;
    const QByteArray hash =
        QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16);
    // With NAME_MAX at 255 the limit is 247: a 240-byte name with no prefix and the 14-byte backup
    // suffix keeps 247 - 14 - 16 - 1 = 216 bytes. The byte at keep is the first one dropped; while
    // it continues a UTF-8 character, the cut moves back to that character's start.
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
    // The search starts past the root slash and makes each parent in turn, for /home/u/.cache
    // first /home and then /home/u. Results are ignored because a folder may exist already; the
    // open below decides.
    for (qsizetype slash = top.indexOf('/', 1); slash != -1; slash = top.indexOf('/', slash + 1))
        ::mkdir(top.left(slash).constData(), 0700);
    ::mkdir(top.constData(), 0700);
    Descriptor at(::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!at.Valid())
        throw refused(errno);
    // Our own folders are never a link nor another user's.
    for (const char* part : {"script-velkar", "backups"}) {
        // An existing entry is accepted for now, as the open and the owner check below judge it.
        if (::mkdirat(at.Fd(), part, 0700) != 0 && errno != EEXIST)
            throw refused(errno);
        Descriptor next(::openat(at.Fd(), part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!next.Valid() || ::fstat(next.Fd(), &status) != 0)
            throw refused(errno);
        // The owner comes from the opened descriptor, not from a second look at the name, so the
        // folder judged is the one used next.
        if (status.st_uid != ::geteuid())
            throw refused(EPERM);
        at = std::move(next);
    }
    // Closing the descriptor is now up to the caller.
    return int(at.Release());
}

SaveLeftoverFiles FindSaveLeftovers(const QString& path, bool tidy) {
    const QByteArray whole = WholeName(path);
    const QByteArray folder = FolderOf(whole);
    // Removed through the folder that was listed, whatever its name leads to meanwhile.
    const Descriptor listed = OpenFolder(folder);
    // The order of the two first names fixes the indexes below: 0 for backups, 1 for new copies.
    const auto beside =
        OwnCopies(listed, {NameBeside(QByteArray(), BaseOf(whole), BackupSuffix),
                           NameBeside(QByteArrayLiteral("."), BaseOf(whole), NewCopySuffix)});
    const QByteArray cache = EncodeFileName(CacheFolder());
    SaveLeftoverFiles left;
    for (const QByteArray& name : beside[0])
        left.backups << Joined(folder, name);
    const auto cached = OwnCopies(OpenFolder(cache), {CacheName(whole)});
    for (const QByteArray& name : cached[0])
        left.backups << Joined(cache, name);
    for (const QByteArray& name : beside[1]) {
        const QString copy = Joined(folder, name);
        // A new copy equal to the file holds nothing more than it does, so tidying may drop it;
        // backups are listed and never removed here.
        if (tidy && SameBytes(copy, path))
            ::unlinkat(listed.Fd(), name.constData(), 0);
        else
            left.newCopies << copy;
    }
    return left;
}
