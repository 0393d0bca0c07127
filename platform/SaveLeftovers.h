// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a save that did not finish leaves, and where. A save that must rewrite a file where it
// stands first keeps a copy of the file's old bytes (a backup), beside the file when its folder
// may be written, otherwise in the user's cache folder; the copy goes once the save is done. A
// save that replaces the file writes the new bytes to an unnamed file, gives it the hidden name
// ".NAME.velkar-new" beside the file, and renames that over the file; a kill between the two
// leaves the new bytes under that name. Only regular files of the user's own, never links, are
// taken for what a save left. On Windows the new bytes are written under that name, and the
// system's replace moves them over the file while it keeps the old bytes under the backup's name
// beside it, which goes once the replace is done; a regular file that is no link (no reparse
// point) is taken, whose it is being the folder's access list's to tell.

// The first name for the backup of the file at path: "NAME.velkar-backup" beside it, or a name
// made from the file's whole path under the cache's backups folder ("script-velkar/backups" in
// the user's cache, on Windows "Script Velkar\backups" in %LOCALAPPDATA%).
QString SaveBackupPath(const QString& path, bool besideTheFile);
// The first hidden name for the new bytes of a save of the file at path.
QString SaveNewCopyPath(const QString& path);

// What saves of a file left, as each platform finds it.
struct SaveLeftoverFiles {
    QStringList backups;
    QStringList newCopies;
};
// The backups in both places and the new copies beside the file, each in the order a save takes
// their names; a new copy that holds what the file now holds goes when `tidy` is set, since
// nothing of it is lost.
SaveLeftoverFiles FindSaveLeftovers(const QString& path, bool tidy);

// The backups that saves of that file left behind, in both places; empty when there are none.
QStringList LeftSaveBackups(const QString& path);
// The new bytes that saves of that file left under a hidden name. One that holds what the file
// now holds is removed, since nothing of it is lost.
QStringList LeftSaveNewCopies(const QString& path);
// What to tell the user on opening the file: where the backups and the new bytes are.
QStringList SaveLeftoverNotes(const QString& path);
