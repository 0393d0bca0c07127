// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The names the Windows saves give their backups and new copies (SaveLeftovers.h), as UTF-16.

// A file name made of the name with a prefix and a suffix, within the longest name a folder
// holds (255 units): a long name keeps its start and gets a hash of the whole, so that it stays
// its own.
QString NameBeside(const QString& prefix, const QString& name, const QString& suffix);
// The n-th name a save tries after `first` is taken: first, first-2, first-3 ...
QString Numbered(const QString& first, int number);
// The backups' folder in the user's %LOCALAPPDATA%, made when missing, as the system is given it.
// A link (a reparse point) there is refused: a Failure with the folder and the reason.
std::wstring MakeBackupCache();
