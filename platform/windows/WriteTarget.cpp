// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WriteTarget.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "platform/windows/WidePath.h"

#include <cerrno>

#include <windows.h>

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Failure CreateError(const QString& path, DWORD error) {
    return WindowsFailure(Messages::CannotCreateFile(path), path, error);
}

// The name's file when the name is a link that leads to one: the path the system opens it by.
bool LinkedFile(const QString& whole, QString& file) {
    const std::wstring name = WidePath(whole);
    const HANDLE itself = ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (itself == INVALID_HANDLE_VALUE)
        return false;
    const bool link = IsLink(itself);
    ::CloseHandle(itself);
    if (!link)
        return false;
    const HANDLE linked = ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // One that leads nowhere is the name to write.
    if (linked == INVALID_HANDLE_VALUE)
        return false;
    std::wstring final;
    const bool known = FinalPathOf(linked, final);
    ::CloseHandle(linked);
    if (known)
        file = PathFromWide(final);
    return known;
}

} // namespace

WriteTarget FindWriteTarget(const QString& path) {
    CheckWindowsName(path, Messages::CannotCreateFile(path));
    QString whole = AbsoluteFileName(path);
    LinkedFile(whole, whole);
    const QString folder = FolderOfFileName(whole);
    const QString name = whole.mid(whole.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        throw FileFailure(Messages::CannotCreateFile(path), path, EISDIR);
    // Longer than a folder holds (255 units): refused before anything is written, as the save's
    // own shortened names would still fit.
    if (name.size() > 255)
        throw CreateError(path, ERROR_FILENAME_EXCED_RANGE);
    // Held without letting it be renamed or removed until the save is done; the system follows
    // the links on the way.
    const HANDLE held = ::CreateFileW(WidePath(folder).c_str(), FILE_LIST_DIRECTORY | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        throw CreateError(path, ::GetLastError());
    return {Descriptor(reinterpret_cast<Descriptor::Native>(held)), name, Descriptor()};
}
