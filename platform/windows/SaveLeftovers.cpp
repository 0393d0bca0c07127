// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveLeftovers.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/FileStamp.h"
#include "platform/Messages.h"
#include "platform/windows/SaveNames.h"
#include "platform/windows/WidePath.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

#include <windows.h>

namespace {

const QString BackupSuffix = QStringLiteral(".velkar-backup");
const QString NewCopySuffix = QStringLiteral(".velkar-new");

// The longest name a folder holds, less room for the number a taken name gets.
constexpr qsizetype LongestName = 255 - 8;

QByteArrayView UnitsOf(const QString& text) {
    return QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QString Hash(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(UnitsOf(text), QCryptographicHash::Sha256).toHex().left(16));
}

// The same file by whatever name it was reached: the name the system opens it by.
QString WholeName(const QString& path) {
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    std::wstring final;
    const bool known = file != INVALID_HANDLE_VALUE && FinalPathOf(file, final);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    return known ? PathFromWide(final) : AbsoluteFileName(path);
}

QString Joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString BaseOf(const QString& whole) { return whole.mid(whole.lastIndexOf(QLatin1Char('/')) + 1); }

QString CacheFolder() { return LocalAppDataFolder() + QStringLiteral("/Script Velkar/backups"); }

QString CacheName(const QString& whole) {
    return NameBeside(Hash(whole) + QLatin1Char('-'), BaseOf(whole), QString());
}

// Which of the names from `first` on a name is (1 for first itself, 2 for first-2 ...), or -1.
int NumberOf(const QString& name, const QString& first) {
    if (name == first)
        return 1;
    if (!name.startsWith(first + QLatin1Char('-')))
        return -1;
    bool ok = false;
    const int number = name.mid(first.size() + 1).toInt(&ok);
    return ok && number >= 2 && Numbered(first, number) == name ? number : -1;
}

// For each of `firsts`, the regular files of the folder (no folder, no link) that are it or a
// numbered form of it, in the order a save takes them; the folder is listed once.
std::vector<QStringList> Copies(const QString& folder, const std::vector<QString>& firsts) {
    std::vector<std::vector<std::pair<int, QString>>> found(firsts.size());
    WIN32_FIND_DATAW entry{};
    const HANDLE listing =
        ::FindFirstFileExW(WidePath(Joined(folder, QStringLiteral("*"))).c_str(), FindExInfoBasic,
                           &entry, FindExSearchNameMatch, nullptr, 0);
    for (bool more = listing != INVALID_HANDLE_VALUE; more;
         more = ::FindNextFileW(listing, &entry)) {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const QString name = TextFromWide(entry.cFileName, qsizetype(std::wcslen(entry.cFileName)));
        for (size_t k = 0; k < firsts.size(); ++k)
            if (const int number = NumberOf(name, firsts[k]); number > 0)
                found[k].emplace_back(number, name);
    }
    if (listing != INVALID_HANDLE_VALUE)
        ::FindClose(listing);
    std::vector<QStringList> names(firsts.size());
    for (size_t k = 0; k < firsts.size(); ++k) {
        std::sort(found[k].begin(), found[k].end());
        for (const auto& [number, name] : found[k])
            names[k] << Joined(folder, name);
    }
    return names;
}

bool SameBytes(const QString& a, const QString& b) {
    if (StampOf(a).size != StampOf(b).size)
        return false;
    try {
        return ReadWholeFile(a) == ReadWholeFile(b);
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

QString NameBeside(const QString& prefix, const QString& name, const QString& suffix) {
    if (prefix.size() + name.size() + suffix.size() <= LongestName)
        return prefix + name + suffix;
    const QString hash = Hash(name);
    qsizetype keep = LongestName - prefix.size() - suffix.size() - hash.size() - 1;
    // Not between the halves of a character.
    if (keep > 0 && name[keep - 1].isHighSurrogate() && name[keep].isLowSurrogate())
        --keep;
    return prefix + name.left(keep) + QLatin1Char('~') + hash + suffix;
}

QString Numbered(const QString& first, int number) {
    return number < 2 ? first : first + QLatin1Char('-') + QString::number(number);
}

QString SaveBackupPath(const QString& path, bool besideTheFile) {
    const QString whole = WholeName(path);
    if (besideTheFile)
        return Joined(FolderOfFileName(whole), NameBeside(QString(), BaseOf(whole), BackupSuffix));
    return CacheFolder() + QLatin1Char('/') + CacheName(whole);
}

QString SaveNewCopyPath(const QString& path) {
    const QString whole = WholeName(path);
    return Joined(FolderOfFileName(whole),
                  NameBeside(QStringLiteral("."), BaseOf(whole), NewCopySuffix));
}

std::wstring MakeBackupCache() {
    const QString folder = CacheFolder();
    const auto refused = [&folder](DWORD error) {
        return WindowsFailure(Messages::CannotCreateFile(folder), folder, error);
    };
    // %LOCALAPPDATA% itself may be wherever the system put it; our own folders are never a link.
    for (const QString& part : {FolderOfFileName(folder), folder}) {
        const std::wstring wide = WidePath(part);
        if (!::CreateDirectoryW(wide.c_str(), nullptr))
            if (const DWORD error = ::GetLastError(); error != ERROR_ALREADY_EXISTS)
                throw refused(error);
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            throw refused(::GetLastError());
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw refused(ERROR_ACCESS_DENIED);
    }
    return WidePath(folder);
}

SaveLeftoverFiles FindSaveLeftovers(const QString& path, bool tidy) {
    const QString whole = WholeName(path);
    const QString folder = FolderOfFileName(whole);
    const auto beside =
        Copies(folder, {NameBeside(QString(), BaseOf(whole), BackupSuffix),
                        NameBeside(QStringLiteral("."), BaseOf(whole), NewCopySuffix)});
    SaveLeftoverFiles left;
    left.backups = beside[0] + Copies(CacheFolder(), {CacheName(whole)})[0];
    for (const QString& copy : beside[1]) {
        if (tidy && SameBytes(copy, path))
            ::DeleteFileW(WidePath(copy).c_str());
        else
            left.newCopies << copy;
    }
    return left;
}
