// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveLeftovers.h"

#include "platform/Messages.h"

QStringList LeftSaveBackups(const QString& path) { return FindSaveLeftovers(path, false).backups; }

QStringList LeftSaveNewCopies(const QString& path) {
    return FindSaveLeftovers(path, true).newCopies;
}

QStringList SaveLeftoverNotes(const QString& path) {
    const SaveLeftoverFiles left = FindSaveLeftovers(path, true);
    QStringList notes;
    if (!left.backups.isEmpty())
        notes << Messages::SaveBackupLeft(left.backups.join(QStringLiteral(", ")));
    if (!left.newCopies.isEmpty())
        notes << Messages::SaveNewCopyLeft(left.newCopies.join(QStringLiteral(", ")));
    return notes;
}
