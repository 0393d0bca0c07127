// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileName.h"

#include "platform/windows/WidePath.h"

#include <QDir>
#include <cwchar>
#include <vector>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace {

// The working folder, "/" between its parts.
QString WorkingFolder() {
    std::vector<wchar_t> here(MAX_PATH);
    for (;;) {
        const DWORD size = ::GetCurrentDirectoryW(DWORD(here.size()), here.data());
        if (size == 0)
            return QString();
        if (size < here.size())
            return PathFromWide(std::wstring(here.data(), size));
        here.resize(size);
    }
}

// A path relative to a drive's own working folder ("C:name"), as the system completes it.
QString OnDrive(const QString& path) {
    const std::wstring wide = WideFromText(QDir::toNativeSeparators(path));
    std::vector<wchar_t> full(MAX_PATH);
    for (;;) {
        const DWORD size =
            ::GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr);
        if (size == 0)
            return path;
        if (size < full.size())
            return PathFromWide(std::wstring(full.data(), size));
        full.resize(size);
    }
}

} // namespace

QStringList ProgramArguments(int, const char* const[]) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    for (int k = 0; k < count; ++k)
        arguments << TextFromWide(wide[k], qsizetype(std::wcslen(wide[k])));
    ::LocalFree(wide);
    return arguments;
}

QString AbsoluteFileName(const QString& given) {
    if (given.isEmpty())
        return given;
    // A "\\?\" path as the user may give one, without its prefix.
    const QString path = PathFromWide(WideFromText(given));
    const bool drive = path.size() >= 2 && path[0].isLetter() && path[1] == QLatin1Char(':');
    if (path.startsWith(QLatin1String("//")) ||
        (drive && path.size() >= 3 && path[2] == QLatin1Char('/')))
        return QDir::cleanPath(path);
    if (drive)
        return QDir::cleanPath(OnDrive(path));
    const QString here = WorkingFolder();
    // A path from the root of the working folder's drive or share ("/folder/name").
    if (path.startsWith(QLatin1Char('/'))) {
        qsizetype root = 2;
        if (here.startsWith(QLatin1String("//"))) {
            const qsizetype server = here.indexOf(QLatin1Char('/'), 2);
            root = server < 0 ? here.size() : here.indexOf(QLatin1Char('/'), server + 1);
            root = root < 0 ? here.size() : root;
        }
        return QDir::cleanPath(here.left(root) + path);
    }
    return QDir::cleanPath(here + QLatin1Char('/') + path);
}

QString RecoveredFileName(const QString& path) { return path; }

QString FileNameOfUrl(const QUrl& url) { return url.toLocalFile(); }
