// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A save that must rewrite a file where it stands first keeps a copy of the file's old bytes,
// beside the file when its folder may be written, otherwise in the user's cache folder. The copy
// goes once the save is done, so one that is still there tells of a save that did not finish.

// The copy's place for the file at path: "NAME.velkar-backup" beside it, or a name made from
// the file's whole path under the cache's "script-velkar/backups".
QString SaveBackupPath(const QString& path, bool besideTheFile);
// The copy a save of that file left behind, or empty when it left none.
QString LeftSaveBackup(const QString& path);
