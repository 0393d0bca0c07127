// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a save that did not finish leaves, and where. A save that must rewrite a file where it
// stands first keeps a copy of the file's old bytes (a backup), beside the file when its folder
// may be written, otherwise in the user's cache folder; the copy goes once the save is done. A
// save that replaces the file writes the new bytes to an unnamed file, gives it the hidden name
// ".NAME.velkar-new" beside the file, and renames that over the file; a kill between the two
// leaves the new bytes under that name. Only regular files of the user's own, never links, are
// taken for what a save left.

// The first name for the backup of the file at path: "NAME.velkar-backup" beside it, or a name
// made from the file's whole path under the cache's "script-velkar/backups".
QString SaveBackupPath(const QString& path, bool besideTheFile);
// The first hidden name for the new bytes of a save of the file at path.
QString SaveNewCopyPath(const QString& path);
// A file name made of the name with a prefix and a suffix, within the longest name a folder
// holds: a long name keeps its start and gets a hash of the whole, so that it stays its own.
QByteArray NameBeside(const QByteArray& prefix, const QByteArray& name, const QByteArray& suffix);
// The n-th name a save tries after `first` is taken: first, first-2, first-3 ...
QByteArray Numbered(const QByteArray& first, int number);
// The cache folder for backups, made with mode 0700 when missing, opened as a descriptor. A link
// or another user's folder there is refused: a Failure with the folder and the reason.
int OpenBackupCache();

// The backups that saves of that file left behind, in both places; empty when there are none.
QStringList LeftSaveBackups(const QString& path);
// The new bytes that saves of that file left under a hidden name. One that holds what the file
// now holds is removed, since nothing of it is lost.
QStringList LeftSaveNewCopies(const QString& path);
// What to tell the user on opening the file: where the backups and the new bytes are.
QStringList SaveLeftoverNotes(const QString& path);
