// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileStamp.h"

#include "platform/windows/WidePath.h"

#include <windows.h>

namespace {

// Between 1601, where the system counts from in steps of 100 ns, and 1970.
constexpr qint64 EpochSteps = 116444736000000000;

} // namespace

FileStamp StampOf(const QString& path) {
    // Opened for its attributes alone, shared for every use, following a link as stat() does.
    const HANDLE handle =
        ::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return FileStamp();
    BY_HANDLE_FILE_INFORMATION status{};
    const bool known = ::GetFileInformationByHandle(handle, &status);
    const bool disk = ::GetFileType(handle) == FILE_TYPE_DISK;
    ::CloseHandle(handle);
    if (!known)
        return FileStamp{true, false, 0, 0, 0, 0};
    const qint64 written = qint64(quint64(status.ftLastWriteTime.dwHighDateTime) << 32 |
                                  status.ftLastWriteTime.dwLowDateTime);
    return FileStamp{true,
                     disk && !(status.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY),
                     quint64(status.dwVolumeSerialNumber),
                     quint64(status.nFileIndexHigh) << 32 | status.nFileIndexLow,
                     qint64(quint64(status.nFileSizeHigh) << 32 | status.nFileSizeLow),
                     (written - EpochSteps) * 100};
}
