// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileReadAt.h"

#include "platform/Messages.h"
#include "platform/windows/WidePath.h"

#include <QFile>
#include <algorithm>

#include <io.h>
#include <windows.h>

qsizetype ReadFileAt(QFile& file, const QString& path, char* into, qsizetype count, qint64 offset) {
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE)
        throw WindowsFailure(Messages::CannotOpenFile(path), path, ERROR_INVALID_HANDLE);
    qsizetype got = 0;
    while (got < count) {
        // The place rides with the call; a handle opened for synchronous use waits for it.
        const quint64 at = quint64(offset + got);
        OVERLAPPED place{};
        place.Offset = DWORD(at & 0xFFFFFFFFu);
        place.OffsetHigh = DWORD(at >> 32);
        const DWORD asked = DWORD(std::min<qsizetype>(count - got, 1 << 30));
        DWORD read = 0;
        if (!::ReadFile(handle, into + got, asked, &read, &place)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF)
                break;
            throw WindowsFailure(Messages::CannotOpenFile(path), path, error);
        }
        if (read == 0)
            break;
        got += qsizetype(read);
    }
    return got;
}
