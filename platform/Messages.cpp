// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Messages.h"

namespace Messages {

QString CannotOpenFile(const QString& path) {
    return QStringLiteral("Cannot open file %1").arg(path);
}

QString CannotCreateFile(const QString& path) {
    return QStringLiteral("Cannot create file %1").arg(path);
}

QString HoldsNulByte(const QString& path) {
    return QStringLiteral("Cannot open file %1: it holds a NUL byte, which scripts cannot contain")
        .arg(path);
}

QString InvalidDataType(const QString& valueName) {
    return QStringLiteral("Invalid data type for '%1'").arg(valueName);
}

QString UnreadableStore(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot read the settings in %1: %2").arg(path, reason);
}

QString FailedToSetData(const QString& valueName) {
    return QStringLiteral("Failed to set data for '%1'").arg(valueName);
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace Messages
