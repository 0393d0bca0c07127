// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"

#include <QString>
#include <string>

// How the Windows bodies name files to the system: wide characters, never a code page.

// The path made absolute, with backslashes and the "\\?\" prefix ("\\?\UNC\" for a share), so
// that it reaches the file system as it stands: no length limit of 260, no part trimmed.
std::wstring WidePath(const QString& path);
// A name the system gave (a "\\?\" path included) as the program writes paths: "C:/folder/name".
QString PathFromWide(const std::wstring& wide);
// A name's units as they are.
QString TextFromWide(const wchar_t* text, qsizetype size);
std::wstring WideFromText(const QString& text);

// The path the system gives the open file (or folder) by, every link followed, "\\?\" prefixed;
// false when it gives none (Wine gives none for a path longer than 260 characters).
bool FinalPathOf(void* handle, std::wstring& path);
// Whether the file opened as itself (FILE_FLAG_OPEN_REPARSE_POINT) is a link: a symbolic link or
// a junction, the reparse points that lead elsewhere (a cloud file's placeholder does not).
bool IsLink(void* handle);
// The user's folder for this program's own files on this machine (%LOCALAPPDATA%), with "/".
QString LocalAppDataFolder();

// Fails with the message when the path cannot name a file on Windows (WindowsNames.h), before
// anything is opened.
void CheckWindowsName(const QString& path, const QString& message);

// The failure with the system's reason for a Win32 error code (taken before any other call can
// change it) and the file's full path.
Failure WindowsFailure(QString message, const QString& path, unsigned long error);
