// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/Descriptor.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "platform/SaveLeftovers.h"
#include "platform/WriteTarget.h"
#include "platform/windows/SaveNames.h"
#include "platform/windows/WidePath.h"
#include "platform/windows/WindowsReason.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

#include <windows.h>

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Where the file is: its folder and its name there as the system is given them, and the path as
// the user named it, for messages.
struct Place {
    std::wstring folder;
    QString name;
    std::wstring file;
    QString path;
};

Failure CreateError(const QString& path, DWORD error) {
    return WindowsFailure(Messages::CannotCreateFile(path), path, error);
}

Failure WriteError(const QString& path, DWORD error) {
    return WindowsFailure(Messages::StreamWriteError(), path, error);
}

Descriptor Owned(HANDLE handle) {
    return Descriptor(
        handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<Descriptor::Native>(handle));
}

// Every byte in order; false with the system's error set when the file takes no more. A write
// that takes fewer bytes than it was given without an error is a full disk.
bool WriteAll(HANDLE file, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const DWORD piece = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, piece, &written, nullptr))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += qsizetype(written);
    }
    return true;
}

bool MoveTo(HANDLE file, qint64 offset) {
    LARGE_INTEGER at{};
    at.QuadPart = offset;
    return ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN);
}

// The bytes from the start, the file's end after them, all of it on the disk.
bool WriteWhole(HANDLE file, QByteArrayView bytes) {
    return MoveTo(file, 0) && WriteAll(file, bytes) && ::SetEndOfFile(file) &&
           ::FlushFileBuffers(file);
}

// Whether the file goes when its last handle is closed; a file made for a save goes so until it
// is whole, so that one stopped halfway leaves nothing.
bool GoesOnClose(HANDLE file, bool goes) {
    FILE_DISPOSITION_INFO disposition{BOOLEAN(goes)};
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                        sizeof disposition);
}

// A file made anew under the first free name from `first` in the folder, opened by this save
// alone.
struct Made {
    Descriptor file;
    std::wstring path;
    QString name;
};

std::optional<Made> MakeFile(const std::wstring& folder, const QString& first, DWORD& error) {
    for (int number = 1;; ++number) {
        const QString name = Numbered(first, number);
        std::wstring path = folder + L"\\" + WideFromText(name);
        const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            GoesOnClose(file, true);
            return Made{Owned(file), std::move(path), name};
        }
        error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return std::nullopt;
    }
}

// The made file gone, whether or not it was to go on close.
void Drop(Made& made) {
    made.file = Descriptor();
    ::DeleteFileW(made.path.c_str());
}

// The made file whole on the disk and kept, then closed so that the system may move it.
bool Keep(Made& made) {
    const HANDLE file = made.file.Handle();
    if (!::FlushFileBuffers(file) || !GoesOnClose(file, false))
        return false;
    made.file = Descriptor();
    return true;
}

// A backup written: where it is, for the messages and to remove it once the save is done.
struct Backup {
    std::wstring path;
    QString shown;
};

// The old bytes, whole and on the disk, before the file is touched: beside it where its folder may
// be written, else in the cache.
Backup WriteBackup(const Place& place, const QByteArray& old) {
    DWORD error = ERROR_SUCCESS;
    for (const bool beside : {true, false}) {
        const QString first = SaveBackupPath(place.path, beside);
        const qsizetype slash = first.lastIndexOf(QLatin1Char('/'));
        std::optional<Made> made =
            MakeFile(beside ? place.folder : MakeBackupCache(), first.mid(slash + 1), error);
        if (!made) {
            if (beside && error == ERROR_ACCESS_DENIED)
                continue;
            throw WriteError(place.path, error);
        }
        if (!WriteAll(made->file.Handle(), old) || !Keep(*made)) {
            error = ::GetLastError();
            Drop(*made);
            throw WriteError(place.path, error);
        }
        return Backup{made->path, first.left(slash + 1) + made->name};
    }
    throw WriteError(place.path, error);
}

// Written where it stands: the old bytes kept in a backup first, the room for the new ones
// reserved, and the old ones put back when the new ones cannot be written.
void WriteInPlace(const Place& place, const BY_HANDLE_FILE_INFORMATION& was,
                  const QByteArray& bytes) {
    const Descriptor file = Owned(::CreateFileW(place.file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_EXISTING, 0, nullptr));
    if (!file.Valid())
        throw CreateError(place.path, ::GetLastError());
    const HANDLE handle = file.Handle();
    // The file that was looked at, not one put in its place since.
    BY_HANDLE_FILE_INFORMATION status{};
    if (!::GetFileInformationByHandle(handle, &status) ||
        status.dwVolumeSerialNumber != was.dwVolumeSerialNumber ||
        status.nFileIndexHigh != was.nFileIndexHigh || status.nFileIndexLow != was.nFileIndexLow)
        throw CreateError(place.path, ERROR_FILE_INVALID);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle, &size))
        throw CreateError(place.path, ::GetLastError());
    if (size.QuadPart > std::numeric_limits<qsizetype>::max() / 2)
        throw CreateError(place.path, ERROR_FILE_TOO_LARGE);
    QByteArray old(qsizetype(size.QuadPart), Qt::Uninitialized);
    for (qsizetype done = 0; done < old.size();) {
        DWORD got = 0;
        if (!::ReadFile(handle, old.data() + done,
                        DWORD(std::min<qsizetype>(old.size() - done, 1 << 30)), &got, nullptr))
            throw CreateError(place.path, ::GetLastError());
        if (got == 0) {
            old.truncate(done);
            break;
        }
        done += qsizetype(got);
    }
    if (old == bytes)
        return;
    const Backup backup = WriteBackup(place, old);
    const auto dropBackup = [&backup] { ::DeleteFileW(backup.path.c_str()); };
    // A full disk fails the save while the file is still whole; the file keeps its size.
    if (bytes.size() > old.size()) {
        FILE_ALLOCATION_INFO room{};
        room.AllocationSize.QuadPart = bytes.size();
        if (!::SetFileInformationByHandle(handle, FileAllocationInfo, &room, sizeof room)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) {
                dropBackup();
                throw WriteError(place.path, error);
            }
        }
    }
    if (WriteWhole(handle, bytes)) {
        dropBackup();
        return;
    }
    const DWORD error = ::GetLastError();
    if (WriteWhole(handle, old)) {
        dropBackup();
        throw WriteError(place.path, error);
    }
    throw Failure(Messages::StreamWriteError(),
                  Messages::OldTextKeptIn(WindowsReason(error), backup.shown),
                  AbsoluteFileName(place.path));
}

// The new bytes go to a file of their own as the source makes them, which then takes the old
// file's place: ReplaceFileW gives it the old one's access list, attributes and streams, keeping
// the old bytes under a backup name until it is done; a new file is moved to its name. A source
// that gives up leaves no new file and the old one as it was.
bool WriteReplacing(const Place& place, Made made, const ByteSource& source, bool replacing) {
    bool given = false;
    try {
        given = source([&](QByteArrayView piece) {
            if (!WriteAll(made.file.Handle(), piece))
                throw WriteError(place.path, ::GetLastError());
        });
    } catch (...) {
        Drop(made);
        throw;
    }
    if (!given) {
        Drop(made);
        return false;
    }
    if (!Keep(made)) {
        const DWORD error = ::GetLastError();
        Drop(made);
        throw WriteError(place.path, error);
    }
    if (!replacing) {
        if (::MoveFileExW(made.path.c_str(), place.file.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        Drop(made);
        throw WriteError(place.path, error);
    }
    // The first free backup name, for the system to keep the old bytes under meanwhile.
    const QString first = NameBeside(QString(), place.name, QStringLiteral(".velkar-backup"));
    std::wstring backup;
    for (int number = 1;; ++number) {
        backup = place.folder + L"\\" + WideFromText(Numbered(first, number));
        if (::GetFileAttributesW(backup.c_str()) == INVALID_FILE_ATTRIBUTES)
            break;
    }
    if (::ReplaceFileW(place.file.c_str(), made.path.c_str(), backup.c_str(), 0, nullptr,
                       nullptr)) {
        ::DeleteFileW(backup.c_str());
        return true;
    }
    const DWORD error = ::GetLastError();
    // The old file was moved to the backup name, the new one not to the file's: the old one goes
    // back.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 &&
        !::MoveFileExW(backup.c_str(), place.file.c_str(), MOVEFILE_WRITE_THROUGH)) {
        Drop(made);
        throw Failure(Messages::StreamWriteError(),
                      Messages::OldTextKeptIn(WindowsReason(error), PathFromWide(backup)),
                      AbsoluteFileName(place.path));
    }
    Drop(made);
    throw WriteError(place.path, error);
}

// Whether another program's handle or the file's access list keeps it from being removed, which
// a replace does to it.
bool Removable(const std::wstring& file) {
    const HANDLE handle =
        ::CreateFileW(file.c_str(), DELETE, ShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(handle);
    return true;
}

} // namespace

bool WriteFileAtomically(const QString& path, const ByteSource& source) {
    const WriteTarget target = FindWriteTarget(path);
    // The folder by the name the system gives it, else (Wine gives none past 260 characters) by
    // the one it was opened by, which it keeps while it is held.
    std::wstring folder;
    if (!FinalPathOf(target.folder.Handle(), folder))
        folder = WidePath(FolderOfFileName(AbsoluteFileName(path)));
    const std::wstring name = WideFromText(target.name);
    const Place place{folder, target.name, folder + L"\\" + name, path};
    const QString newFirst =
        NameBeside(QStringLiteral("."), place.name, QStringLiteral(".velkar-new"));
    // What stands at the name itself; a link there leads nowhere, as the target was found.
    const HANDLE look =
        ::CreateFileW(place.file.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    DWORD error = ::GetLastError();
    BY_HANDLE_FILE_INFORMATION was{};
    const bool exists = look != INVALID_HANDLE_VALUE;
    bool link = false;
    if (exists) {
        const bool known = ::GetFileInformationByHandle(look, &was);
        error = ::GetLastError();
        link = IsLink(look);
        ::CloseHandle(look);
        if (!known)
            throw CreateError(path, error);
    } else if (error != ERROR_FILE_NOT_FOUND) {
        throw CreateError(path, error);
    }
    // A link that leads nowhere is replaced by the file, never written through.
    if (!exists || (link && !(was.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))) {
        std::optional<Made> made = MakeFile(place.folder, newFirst, error);
        if (!made)
            throw CreateError(path, error);
        return WriteReplacing(place, std::move(*made), source, false);
    }
    if (was.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        throw FileFailure(Messages::CannotCreateFile(path), path, EISDIR);
    // A read-only file, or one that another program keeps from being written, is left as it is;
    // the attribute is judged here too, as a program with the rights of an administrator (Wine's
    // as root among them) might open it for writing all the same.
    if (was.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        throw CreateError(path, ERROR_ACCESS_DENIED);
    const HANDLE writable = ::CreateFileW(place.file.c_str(), GENERIC_WRITE, ShareAll, nullptr,
                                          OPEN_EXISTING, 0, nullptr);
    if (writable == INVALID_HANDLE_VALUE)
        throw CreateError(path, ::GetLastError());
    ::CloseHandle(writable);
    // A file with one name that may be removed is replaced, where its folder takes a new file.
    if (was.nNumberOfLinks == 1 && Removable(place.file)) {
        std::optional<Made> made = MakeFile(place.folder, newFirst, error);
        if (made)
            return WriteReplacing(place, std::move(*made), source, true);
        if (error != ERROR_ACCESS_DENIED)
            throw CreateError(path, error);
    }
    const std::optional<QByteArray> bytes = GatheredBytes(source);
    if (bytes)
        WriteInPlace(place, was, *bytes);
    return bytes.has_value();
}
