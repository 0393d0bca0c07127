// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The names the POSIX saves give their backups and new copies (SaveLeftovers.h), as bytes.

// A file name made of the name with a prefix and a suffix, within the longest name a folder
// holds: a long name keeps its start and gets a hash of the whole, so that it stays its own.
QByteArray NameBeside(const QByteArray& prefix, const QByteArray& name, const QByteArray& suffix);
// The n-th name a save tries after `first` is taken: first, first-2, first-3 ...
QByteArray Numbered(const QByteArray& first, int number);
// The cache folder for backups, made with mode 0700 when missing, opened as a descriptor. A link
// or another user's folder there is refused: a Failure with the folder and the reason.
int OpenBackupCache();
