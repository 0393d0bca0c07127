// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/OtherCopy.h"

#include "files/EditJournal.h"
#include "files/Journal.h"
#include "platform/Failure.h"
#include "platform/JournalFile.h"

#include <QDir>
#include <QFile>

bool EditedByAnotherCopy(const QString& folder, const QString& script, const QString& own) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({JournalNamePrefix(script) + QStringLiteral("-*.journal")}, QDir::Files);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (path == own || !JournalHeld(path))
            continue;
        // The name tells the script by a part of its hash: the header tells it for sure.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        try {
            if (Journal::ReadIdentity(file.read(Journal::HeaderLimit)).path == script)
                return true;
        } catch (const Failure&) {
            // A header not written yet, or spoilt, names no script.
        }
    }
    return false;
}
