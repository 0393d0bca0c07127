// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A save that must rewrite a file where it stands first keeps a copy of the file's old bytes,
// beside the file when its folder may be written, otherwise in the user's cache folder. The copy
// goes once the save is done, so one that is still there tells of a save that did not finish.

// The first name for the copy of the file at path: "NAME.velkar-backup" beside it, or a name
// made from the file's whole path under the cache's "script-velkar/backups".
QString SaveBackupPath(const QString& path, bool besideTheFile);
// The name for a new copy: the first name, or with "-2", "-3" ... after it when a copy an
// earlier save left holds it, so that no such copy is ever overwritten.
QString FreeSaveBackupPath(const QString& path, bool besideTheFile);
// The copies that saves of that file left behind, in both places; empty when there are none.
QStringList LeftSaveBackups(const QString& path);
