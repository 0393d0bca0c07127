// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The system's own messages, worded once.
namespace Messages {

inline constexpr const char* AppTitle = "Script Velkar";
inline constexpr const char* StreamWriteError = "Stream write error";
inline constexpr const char* TextExceedsCapacity = "Text exceeds memo capacity";
inline constexpr const char* SaveYourChanges = "Save your changes?";
inline constexpr const char* CannotEncode =
    "The text holds half a character, which no file can hold; nothing was written";
inline constexpr const char* BoxNotUtf8 = "The script box holds text that is not UTF-8";
inline constexpr const char* ChangedOnDisk =
    "The file has been changed by another program. Overwrite it?";
inline constexpr const char* RemovedOnDisk =
    "The file has been removed by another program. Save it again?";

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

// The error box adds a full stop only after a character whose code is above that of ".".
QString WithFullStop(const QString& message);

} // namespace Messages
