// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WidePath.h"

#include "platform/FileName.h"
#include "platform/WindowsNames.h"
#include "platform/windows/WindowsReason.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <vector>

#include <windows.h>

std::wstring WideFromText(const QString& text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.utf16()), size_t(text.size()));
}

QString TextFromWide(const wchar_t* text, qsizetype size) {
    return QString(reinterpret_cast<const QChar*>(text), size);
}

std::wstring WidePath(const QString& path) {
    QString whole = AbsoluteFileName(path);
    whole.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (whole.startsWith(QLatin1String("\\\\")))
        return L"\\\\?\\UNC\\" + WideFromText(whole.mid(2));
    return L"\\\\?\\" + WideFromText(whole);
}

QString PathFromWide(const std::wstring& wide) {
    QString path = TextFromWide(wide.data(), qsizetype(wide.size()));
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\")))
        path = QLatin1String("\\\\") + path.mid(8);
    else if (path.startsWith(QLatin1String("\\\\?\\")))
        path = path.mid(4);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

bool FinalPathOf(void* handle, std::wstring& path) {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD size = ::GetFinalPathNameByHandleW(handle, name.data(), DWORD(name.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (size == 0)
            return false;
        if (size < name.size()) {
            path.assign(name.data(), size);
            return true;
        }
        name.resize(size);
    }
}

bool IsLink(void* handle) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return ::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
            tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

QString LocalAppDataFolder() {
    // The variable first, as the system sets it, so that a test can give a folder of its own.
    std::vector<wchar_t> value(MAX_PATH);
    for (;;) {
        const DWORD size =
            ::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), DWORD(value.size()));
        if (size == 0)
            return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (size < value.size())
            return PathFromWide(std::wstring(value.data(), size));
        value.resize(size);
    }
}

void CheckWindowsName(const QString& path, const QString& message) {
    using Kind = WindowsNameFault::Kind;
    const WindowsNameFault fault = WindowsNameFaultOf(AbsoluteFileName(path));
    QString reason;
    switch (fault.kind) {
    case Kind::None:
        return;
    case Kind::Device:
        //: Why a file is not opened or written on Windows; %1 is a part of its path, such as CON.
        reason = QCoreApplication::translate(
                     "WindowsNames", "\"%1\" is the name of a device on Windows, not of a file")
                     .arg(fault.part);
        break;
    case Kind::TrailingDotOrSpace:
        //: Why a file is not opened or written on Windows; %1 is a part of its path.
        reason =
            QCoreApplication::translate(
                "WindowsNames", "\"%1\" ends in a dot or a space, which Windows drops from a name")
                .arg(fault.part);
        break;
    case Kind::Character:
        //: Why a file is not opened or written on Windows; %1 is a part of its path.
        reason = QCoreApplication::translate(
                     "WindowsNames",
                     "\"%1\" holds a character that no name holds on Windows (< > : \" | ? * or "
                     "a control character)")
                     .arg(fault.part);
        break;
    }
    throw Failure(message, reason, AbsoluteFileName(path));
}

Failure WindowsFailure(QString message, const QString& path, unsigned long error) {
    return Failure(std::move(message), WindowsReason(error), AbsoluteFileName(path));
}
