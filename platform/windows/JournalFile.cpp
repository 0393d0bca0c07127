// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JournalFile.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/JournalReasons.h"
#include "platform/Messages.h"
#include "platform/windows/WidePath.h"
#include "platform/windows/WindowsReason.h"

#include <QFileInfo>
#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

#include <windows.h>

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The lock is on one byte far past the end of any journal, so that another copy may still read
// what a journal holds while it tells whether one is held.
constexpr DWORD LockHigh = 0x7FFFFFFF;

Descriptor Owned(HANDLE handle) {
    return Descriptor(
        handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<Descriptor::Native>(handle));
}

[[noreturn]] void Fail(const QString& path, DWORD error) {
    throw WindowsFailure(Messages::CannotCreateFile(path), path, error);
}

bool Lock(HANDLE file, DWORD how) {
    OVERLAPPED at{};
    at.OffsetHigh = LockHigh;
    return ::LockFileEx(file, how | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

// A lock of its own on the file is refused while the copy that writes it holds one.
bool Held(HANDLE file) {
    if (Lock(file, 0)) {
        OVERLAPPED at{};
        at.OffsetHigh = LockHigh;
        ::UnlockFileEx(file, 0, 1, 0, &at);
        return false;
    }
    return ::GetLastError() == ERROR_LOCK_VIOLATION;
}

// Each missing folder of the path made.
void MakeFolders(const QString& folder) {
    if (folder.isEmpty() || QFileInfo::exists(folder))
        return;
    const QString above = FolderOfFileName(folder);
    MakeFolders(above == folder ? QString() : above);
    if (!::CreateDirectoryW(WidePath(folder).c_str(), nullptr))
        if (const DWORD error = ::GetLastError(); error != ERROR_ALREADY_EXISTS)
            Fail(folder, error);
}

// The journals' folder: a real folder, no link (no reparse point) at its name.
void CheckFolder(const QString& folder) {
    const HANDLE itself = ::CreateFileW(
        WidePath(folder).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (itself == INVALID_HANDLE_VALUE)
        RefuseJournalFolder(folder, WindowsReason(::GetLastError()));
    BY_HANDLE_FILE_INFORMATION status{};
    const bool known = ::GetFileInformationByHandle(itself, &status);
    const DWORD error = ::GetLastError();
    ::CloseHandle(itself);
    if (!known)
        RefuseJournalFolder(folder, WindowsReason(error));
    if (status.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        RefuseJournalFolder(folder, JournalFolderIsLink());
    if (!(status.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        RefuseJournalFolder(folder, WindowsReason(ERROR_DIRECTORY));
}

bool Missing(const QString& path) {
    return ::GetFileAttributesW(WidePath(path).c_str()) == INVALID_FILE_ATTRIBUTES &&
           (::GetLastError() == ERROR_FILE_NOT_FOUND || ::GetLastError() == ERROR_PATH_NOT_FOUND);
}

// A journal opened as itself, no link followed: a regular file, or an invalid descriptor.
Descriptor OpenJournal(const QString& path, DWORD access, BY_HANDLE_FILE_INFORMATION& status) {
    Descriptor file = Owned(::CreateFileW(WidePath(path).c_str(), access, ShareAll, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (file.Valid() &&
        (!::GetFileInformationByHandle(file.Handle(), &status) ||
         (status.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) ||
         ::GetFileType(file.Handle()) != FILE_TYPE_DISK))
        return Descriptor();
    return file;
}

qint64 SizeOf(const BY_HANDLE_FILE_INFORMATION& status) {
    return qint64(quint64(status.nFileSizeHigh) << 32 | status.nFileSizeLow);
}

QDateTime ChangedAt(const BY_HANDLE_FILE_INFORMATION& status) {
    // From 1601 in steps of 100 ns.
    const qint64 steps = qint64(quint64(status.ftLastWriteTime.dwHighDateTime) << 32 |
                                status.ftLastWriteTime.dwLowDateTime);
    return QDateTime::fromMSecsSinceEpoch((steps - 116444736000000000) / 10000);
}

// Up to `size` bytes from `offset`, fewer where the file ends first.
QByteArray ReadAt(HANDLE file, qint64 offset, qint64 size, const QString& path) {
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        OVERLAPPED at{};
        at.Offset = DWORD(quint64(offset + done));
        at.OffsetHigh = DWORD(quint64(offset + done) >> 32);
        DWORD got = 0;
        if (!::ReadFile(file, bytes.data() + done, DWORD(std::min<qint64>(size - done, 1 << 30)),
                        &got, &at)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF)
                break;
            throw WindowsFailure(Messages::CannotOpenFile(path), path, error);
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

bool ToEnd(HANDLE file) {
    LARGE_INTEGER none{};
    return ::SetFilePointerEx(file, none, nullptr, FILE_END);
}

} // namespace

JournalFile::JournalFile(QString path, Descriptor fd)
    : path_(std::move(path)), fd_(std::move(fd)) {}

JournalFile::JournalFile(const QString& path) : path_(path) {
    const QString folder = FolderOfFileName(path);
    MakeFolders(folder);
    CheckFolder(folder);
    fd_ = Owned(::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll,
                              nullptr, CREATE_NEW, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!fd_.Valid() || !Lock(fd_.Handle(), LOCKFILE_EXCLUSIVE_LOCK))
        Fail(path, ::GetLastError());
}

std::unique_ptr<JournalFile> JournalFile::TakeOver(const QString& path) {
    CheckFolder(FolderOfFileName(path));
    BY_HANDLE_FILE_INFORMATION status{};
    Descriptor file = OpenJournal(path, GENERIC_READ | GENERIC_WRITE, status);
    if (!file.Valid())
        throw Failure(Messages::CannotOpenFile(path), NoJournalOfYourOwn(), path);
    if (!Lock(file.Handle(), LOCKFILE_EXCLUSIVE_LOCK) || !ToEnd(file.Handle())) {
        const DWORD error = ::GetLastError();
        throw WindowsFailure(Messages::CannotOpenFile(path), path, error);
    }
    return std::unique_ptr<JournalFile>(new JournalFile(path, std::move(file)));
}

QByteArray JournalFile::Read(qint64 limit) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(fd_.Handle(), &size)) {
        const DWORD error = ::GetLastError();
        throw WindowsFailure(Messages::CannotOpenFile(path_), path_, error);
    }
    if (size.QuadPart > limit)
        throw Failure(Messages::CannotOpenFile(path_), JournalTooLarge(limit), path_);
    return ReadAt(fd_.Handle(), 0, size.QuadPart, path_);
}

void JournalFile::CutTo(qint64 length) {
    LARGE_INTEGER at{};
    at.QuadPart = length;
    if (!::SetFilePointerEx(fd_.Handle(), at, nullptr, FILE_BEGIN) ||
        !::SetEndOfFile(fd_.Handle()) || !ToEnd(fd_.Handle()))
        Fail(path_, ::GetLastError());
}

void JournalFile::Append(QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        DWORD written = 0;
        if (!::WriteFile(fd_.Handle(), bytes.data() + done,
                         DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30)), &written,
                         nullptr))
            Fail(path_, ::GetLastError());
        if (written == 0)
            Fail(path_, ERROR_DISK_FULL);
        done += qsizetype(written);
    }
    if (!::FlushFileBuffers(fd_.Handle()))
        Fail(path_, ::GetLastError());
}

namespace {

OVERLAPPED At(qint64 offset) {
    OVERLAPPED at{};
    at.Offset = DWORD(quint64(offset));
    at.OffsetHigh = DWORD(quint64(offset) >> 32);
    return at;
}

// Writes all the bytes at the offset, or at the file's pointer without one.
void WriteAll(HANDLE file, const char* bytes, qint64 size, const qint64* offset,
              const QString& path) {
    for (qint64 done = 0; done < size;) {
        OVERLAPPED at = At(offset ? *offset + done : 0);
        DWORD written = 0;
        if (!::WriteFile(file, bytes + done, DWORD(std::min<qint64>(size - done, 1 << 30)),
                         &written, offset ? &at : nullptr))
            Fail(path, ::GetLastError());
        if (written == 0)
            Fail(path, ERROR_DISK_FULL);
        done += qint64(written);
    }
}

} // namespace

JournalFile::Copied JournalFile::AppendCopyOf(const QString& source, qint64 length,
                                              const std::function<void(QByteArrayView)>& passed) {
    const Descriptor from =
        Owned(::CreateFileW(WidePath(source).c_str(), GENERIC_READ, ShareAll, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    const qint64 start = Size();
    if (!from.Valid() || ::GetFileType(from.Handle()) != FILE_TYPE_DISK || !ToEnd(fd_.Handle()))
        return Copied::Not;
    // In pieces, as the system copies whole files alone.
    std::vector<char> piece(size_t(std::min(length, JournalPiece)));
    for (qint64 done = 0; done < length;) {
        DWORD got = 0;
        if (!::ReadFile(from.Handle(), piece.data(),
                        DWORD(std::min<qint64>(length - done, qint64(piece.size()))), &got,
                        nullptr) ||
            got == 0) {
            CutTo(start);
            return Copied::Not;
        }
        WriteAll(fd_.Handle(), piece.data(), got, nullptr, path_);
        passed(QByteArrayView(piece.data(), qsizetype(got)));
        done += got;
    }
    return Copied::ThroughPieces;
}

void JournalFile::ReadPieces(qint64 offset, qint64 length,
                             const std::function<void(QByteArrayView)>& piece) {
    std::vector<char> bytes(size_t(std::min(length, JournalPiece)));
    for (qint64 done = 0; done < length;) {
        OVERLAPPED at = At(offset + done);
        DWORD got = 0;
        if (!::ReadFile(fd_.Handle(), bytes.data(),
                        DWORD(std::min<qint64>(length - done, qint64(bytes.size()))), &got, &at) ||
            got == 0) {
            const DWORD error = got == 0 ? ERROR_HANDLE_EOF : ::GetLastError();
            throw WindowsFailure(Messages::CannotOpenFile(path_), path_, error);
        }
        piece(QByteArrayView(bytes.data(), qsizetype(got)));
        done += got;
    }
    // A read at an offset moves the file's pointer, which appending follows.
    if (!ToEnd(fd_.Handle()))
        Fail(path_, ::GetLastError());
}

void JournalFile::Overwrite(qint64 offset, QByteArrayView bytes) {
    WriteAll(fd_.Handle(), bytes.data(), bytes.size(), &offset, path_);
    if (!ToEnd(fd_.Handle()) || !::FlushFileBuffers(fd_.Handle()))
        Fail(path_, ::GetLastError());
}

qint64 JournalFile::Size() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(fd_.Handle(), &size)) {
        const DWORD error = ::GetLastError();
        throw WindowsFailure(Messages::CannotOpenFile(path_), path_, error);
    }
    return size.QuadPart;
}

void JournalFile::Remove() {
    // By name while the handle still holds the lock, so that no other copy takes it over between.
    // The handle has no delete access: another program that reads the journal without sharing
    // its deletion may still open it meanwhile.
    ::DeleteFileW(WidePath(path_).c_str());
    fd_ = Descriptor();
}

void CheckJournalFolder(const QString& folder) {
    if (!Missing(folder))
        CheckFolder(folder);
}

std::vector<LeftJournalFile> LeftJournalFiles(const QString& folder, qint64 headBytes,
                                              qint64 sizeLimit) {
    if (Missing(folder))
        return {};
    CheckFolder(folder);
    WIN32_FIND_DATAW entry{};
    const HANDLE listing =
        ::FindFirstFileExW(WidePath(folder + QStringLiteral("/*.journal")).c_str(), FindExInfoBasic,
                           &entry, FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return {};
        throw WindowsFailure(Messages::CannotOpenFile(folder), folder, error);
    }
    const std::unique_ptr<void, decltype(&::FindClose)> closed(listing, ::FindClose);
    std::vector<LeftJournalFile> left;
    do {
        const QString name = TextFromWide(entry.cFileName, qsizetype(std::wcslen(entry.cFileName)));
        // The system's match also takes a short name's extension, "*.journal~1" and the like.
        if (!name.endsWith(QLatin1String(".journal")))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        BY_HANDLE_FILE_INFORMATION status{};
        const Descriptor file = OpenJournal(path, GENERIC_READ, status);
        // A journal without its first record holds no edit.
        if (!file.Valid() || SizeOf(status) == 0 || Held(file.Handle()))
            continue;
        if (SizeOf(status) > sizeLimit)
            left.push_back({path, ChangedAt(status), {}, JournalTooLarge(sizeLimit)});
        else
            left.push_back(
                {path,
                 ChangedAt(status),
                 ReadAt(file.Handle(), 0, std::min<qint64>(headBytes, SizeOf(status)), path),
                 {}});
    } while (::FindNextFileW(listing, &entry));
    SortOldestFirst(left);
    return left;
}

bool JournalHeld(const QString& path) {
    BY_HANDLE_FILE_INFORMATION status{};
    const Descriptor file = OpenJournal(path, GENERIC_READ, status);
    return file.Valid() && Held(file.Handle());
}

QString UserJournalFolder() {
    return LocalAppDataFolder() + QStringLiteral("/Script Velkar/journal");
}
