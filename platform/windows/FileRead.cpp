// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileRead.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "platform/windows/WidePath.h"
#include "platform/windows/WindowsReason.h"

#include <QFile>
#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

OpenedFile OpenFileToRead(const QString& path, QFile& file) {
    CheckWindowsName(path, Messages::CannotOpenFile(path));
    // Shared for every use, so that another program may still write, rename or remove it; a
    // folder opens too, to be told as one.
    const HANDLE handle =
        ::CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        throw WindowsFailure(Messages::CannotOpenFile(path), path, error);
    }
    BY_HANDLE_FILE_INFORMATION status{};
    if (::GetFileType(handle) == FILE_TYPE_DISK && !::GetFileInformationByHandle(handle, &status)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(handle);
        throw WindowsFailure(Messages::CannotOpenFile(path), path, error);
    }
    if (status.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        ::CloseHandle(handle);
        return OpenedFile{true, false, 0};
    }
    const bool regular = ::GetFileType(handle) == FILE_TYPE_DISK;
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        throw FileFailure(Messages::CannotOpenFile(path), path, EMFILE);
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        throw Failure(Messages::CannotOpenFile(path), file.errorString(), AbsoluteFileName(path));
    }
    return OpenedFile{false, regular,
                      regular ? qint64(status.nFileSizeHigh) << 32 | status.nFileSizeLow : 0};
}

QByteArray ReadStream(int fd, const QString& name, qsizetype limit,
                      const std::function<void(QByteArrayView)>& piece) {
    constexpr qsizetype PieceSize = 256 * 1024;
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const qsizetype kept = bytes.size();
        bytes.resize(kept + PieceSize);
        DWORD got = 0;
        const bool read = handle != INVALID_HANDLE_VALUE &&
                          ::ReadFile(handle, bytes.data() + kept, DWORD(PieceSize), &got, nullptr);
        const DWORD error = read                             ? ERROR_SUCCESS
                            : handle == INVALID_HANDLE_VALUE ? ERROR_INVALID_HANDLE
                                                             : ::GetLastError();
        bytes.resize(kept + qsizetype(got));
        if (got > 0) {
            if (piece)
                piece(QByteArrayView(bytes).sliced(kept));
            continue;
        }
        // A pipe whose writer closed it has ended.
        if (read || error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
            break;
        if (name == QLatin1String("-"))
            throw Failure(Messages::CannotOpenFile(name), WindowsReason(error));
        throw WindowsFailure(Messages::CannotOpenFile(name), name, error);
    }
    return bytes;
}
