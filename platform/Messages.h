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

QString CannotOpenFile(const QString& path);
QString CannotCreateFile(const QString& path);
QString HoldsNulByte(const QString& path);
QString InvalidDataType(const QString& valueName);
QString FailedToSetData(const QString& valueName);
QString UnreadableStore(const QString& path, const QString& reason);

// The error box adds a full stop only after a character whose code is above that of ".".
QString WithFullStop(const QString& message);

} // namespace Messages
