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

QString UnwritableStore(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot keep the settings in %1: %2").arg(path, reason);
}

QString CapacityReason(qsizetype capacity) {
    return QStringLiteral("the script box holds at most %1 characters, each line break "
                          "counted as two")
        .arg(capacity);
}

QString OldTextKeptIn(const QString& reason, const QString& backup) {
    return QStringLiteral("%1; the file's old text is kept in %2").arg(reason, backup);
}

QString SaveBackupLeft(const QString& backup) {
    return QStringLiteral("A save of this file did not finish. What the file held before that "
                          "save is kept in %1")
        .arg(backup);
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
