// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The system's own messages, worded once, in the user's language where a translation is loaded.
namespace Messages {

// The product's name: never translated.
inline constexpr const char* AppTitle = "Script Velkar";

QString StreamWriteError();
QString TextExceedsCapacity();
// A line longer than the script box lets a line be; the line numbered from 1.
QString LineTooLong(qsizetype line, qsizetype capacity);
QString SaveYourChanges();
QString CannotEncode();
QString BoxNotUtf8();
QString ChangedOnDisk();
QString RemovedOnDisk();
QString SaveAsUtf8();
QString CannotOpenFile(const QString& path);
QString CannotCreateFile(const QString& path);
QString HoldsNulByte(const QString& path);
QString InvalidDataType(const QString& valueName);
QString FailedToSetData(const QString& valueName);
QString UnreadableStore(const QString& path, const QString& reason);
QString UnwritableStore(const QString& path, const QString& reason);
// The limit behind "Text exceeds memo capacity".
QString CapacityReason(qsizetype capacity);
// A failed write in place whose old bytes could not be put back either.
QString OldTextKeptIn(const QString& reason, const QString& backup);
// Said when a file opens beside the backup of a save of it that did not finish.
QString SaveBackupLeft(const QString& backup);
// Said when a file opens beside the new bytes of a save of it that did not finish.
QString SaveNewCopyLeft(const QString& copy);
// Why a file that changed while it was read is not opened.
QString ChangedWhileRead();
// Why a name is not written through another user's link in a sticky folder.
QString ForeignLinkInSharedFolder();
// Why a settings store is not read.
QString NotARegularFile();
QString StoreTooLarge(qsizetype limit);
// A part of the program that its installation lacks.
QString CannotLoad(const QString& name);

// The error box adds a full stop only after a character whose code is above that of ".".
QString WithFullStop(const QString& message);

} // namespace Messages
