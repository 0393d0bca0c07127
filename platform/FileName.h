// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>

// On POSIX a file's name is bytes, and need not be UTF-8. Held as a QString, each byte that is not
// part of valid UTF-8 becomes the lone surrogate U+DC80 + (byte - 0x80), so that every name comes
// back as the same bytes; Qt's own conversion would turn such a byte into U+FFFD for good. On
// Windows a name is UTF-16, and the QString holds its units as they are, a lone surrogate
// included: the system is given them so, never through a code page.
QString DecodeFileName(QByteArrayView bytes);
QByteArray EncodeFileName(const QString& name);
// The byte that the unit at k of a decoded name stands for, or -1 for a character of its own.
int EscapedByteAt(QStringView name, qsizetype k);
// The name for a person to read: each byte that is not UTF-8 shown as U+FFFD.
QString ShownFileName(const QString& name);
// The local file a URL names, as a drop or a file manager gives it: on POSIX from the URL's own
// bytes, which QUrl::toLocalFile() would decode as UTF-8 for good; on Windows with its drive.
QString FileNameOfUrl(const QUrl& url);
// The program's arguments, each kept as DecodeFileName keeps a name; on Windows taken from the
// wide command line as they are, since argv holds them in the ANSI code page.
QStringList ProgramArguments(int argc, const char* const argv[]);
// The path made absolute against the working folder and cleaned of "." and "..", every byte kept
// (QFileInfo::absoluteFilePath() turns the bytes that are not UTF-8 into U+FFFD); empty stays
// empty. On Windows "/" parts it too, as "C:/folder/name" or "//server/share/name".
QString AbsoluteFileName(const QString& path);
// The folder of the absolute path, without a final "/" but for the root (or a drive's, "C:/").
QString FolderOfFileName(const QString& path);
// A path that a Qt dialog or list gave back with U+FFFD in place of bytes it could not decode:
// each such part matched against the names its folder holds, when exactly one fits. Windows'
// dialogs give names as they are, which stay so.
QString RecoveredFileName(const QString& path);
