// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Messages.h"

#include <QCoreApplication>

namespace Messages {

QString StreamWriteError() {
    //: A write to a file failed; the system's reason follows on its own line.
    return QCoreApplication::translate("Messages", "Stream write error");
}

QString TextExceedsCapacity() {
    //: A file or a tool's result is larger than the script box can hold.
    return QCoreApplication::translate("Messages", "Text exceeds memo capacity");
}

QString LineTooLong(qsizetype line, qsizetype capacity) {
    //: A file or an edit would give the script box a line it does not take; %1 is the line's
    //: number, %2 a number of characters.
    return QCoreApplication::translate("Messages",
                                       "Line %1 is longer than the %2 characters a line can hold")
        .arg(line)
        .arg(capacity);
}

QString SaveYourChanges() {
    //: Asked with Yes, No and Cancel before the modified script is closed.
    return QCoreApplication::translate("Messages", "Save your changes?");
}

QString CannotEncode() {
    //: The script holds a lone half of a UTF-16 surrogate pair.
    return QCoreApplication::translate(
        "Messages", "The text holds half a character, which no file can hold; nothing was written");
}

QString BoxNotUtf8() {
    return QCoreApplication::translate("Messages", "The script box holds text that is not UTF-8");
}

QString SaveAsUtf8() {
    //: Asked with Yes and Cancel before a save that Latin-1 cannot hold.
    return QCoreApplication::translate("Messages",
                                       "This file is saved as Latin-1, which cannot hold some of "
                                       "its characters. Save it as UTF-8?");
}

QString ChangedOnDisk() {
    //: Asked with Yes and No before a save.
    return QCoreApplication::translate(
        "Messages", "The file has been changed by another program. Overwrite it?");
}

QString RemovedOnDisk() {
    //: Asked with Yes and No before a save.
    return QCoreApplication::translate(
        "Messages", "The file has been removed by another program. Save it again?");
}

QString CannotOpenFile(const QString& path) {
    return QCoreApplication::translate("Messages", "Cannot open file %1").arg(path);
}

QString CannotCreateFile(const QString& path) {
    return QCoreApplication::translate("Messages", "Cannot create file %1").arg(path);
}

QString HoldsNulByte(const QString& path) {
    return QCoreApplication::translate(
               "Messages", "Cannot open file %1: it holds a NUL byte, which scripts cannot contain")
        .arg(path);
}

QString InvalidDataType(const QString& valueName) {
    //: %1 is the name of a value in the settings store, which stays as it is.
    return QCoreApplication::translate("Messages", "Invalid data type for '%1'").arg(valueName);
}

QString UnreadableStore(const QString& path, const QString& reason) {
    //: %1 is the settings file, %2 the reason.
    return QCoreApplication::translate("Messages", "Cannot read the settings in %1: %2")
        .arg(path, reason);
}

QString UnwritableStore(const QString& path, const QString& reason) {
    //: %1 is the settings file, %2 the reason.
    return QCoreApplication::translate("Messages", "Cannot keep the settings in %1: %2")
        .arg(path, reason);
}

QString ChangedWhileRead() {
    //: The reason shown under "Cannot open file ...".
    return QCoreApplication::translate("Messages", "the file changed while it was read");
}

QString CapacityReason(qsizetype capacity) {
    //: The reason shown under "Text exceeds memo capacity"; %1 is a number of characters.
    return QCoreApplication::translate("Messages", "the script box holds at most %1 characters, "
                                                   "each line break counted as two")
        .arg(capacity);
}

QString OldTextKeptIn(const QString& reason, const QString& backup) {
    //: %1 is why a save failed, %2 the backup file that keeps the file's old text.
    return QCoreApplication::translate("Messages", "%1; the file's old text is kept in %2")
        .arg(reason, backup);
}

QString SaveBackupLeft(const QString& backup) {
    //: Said when a file is opened; %1 is one or more backup files, separated by commas.
    return QCoreApplication::translate("Messages",
                                       "A save of this file did not finish. What the file held "
                                       "before that save is kept in %1")
        .arg(backup);
}

QString FailedToSetData(const QString& valueName) {
    //: %1 is the name of a value in the settings store, which stays as it is.
    return QCoreApplication::translate("Messages", "Failed to set data for '%1'").arg(valueName);
}

QString SaveNewCopyLeft(const QString& copy) {
    //: Said when a file is opened; %1 is one or more hidden files, separated by commas.
    return QCoreApplication::translate("Messages",
                                       "A save of this file did not finish. The text it was "
                                       "saving is kept in %1")
        .arg(copy);
}

QString ForeignLinkInSharedFolder() {
    //: Why a file is not written: its name is another user's link in a folder such as /tmp.
    return QCoreApplication::translate("Messages", "a link of another user in a shared folder");
}

QString NotARegularFile() {
    //: Why the settings file is not read: something else than a file stands at its name.
    return QCoreApplication::translate("Messages", "it is not a regular file");
}

QString StoreTooLarge(qsizetype limit) {
    //: Why the settings file is not read; %1 is a size in MiB.
    return QCoreApplication::translate("Messages", "it is larger than %1 MiB")
        .arg(limit / (1024 * 1024));
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString CannotLoad(const QString& name) {
    //: A part of the program could not be loaded; %1 is its file name, the reason follows.
    return QCoreApplication::translate("Messages", "Cannot load %1").arg(name);
}

} // namespace Messages
