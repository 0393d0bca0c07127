// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JournalFile.h"

#include "platform/Failure.h"
#include "platform/JournalReasons.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

void RefuseJournalFolder(const QString& folder, const QString& reason) {
    //: Said when the folder of the journals of unsaved changes is not used; %1 is the folder.
    throw Failure(
        QCoreApplication::translate("JournalFile", "Journals of unsaved changes are not kept in %1")
            .arg(QDir::toNativeSeparators(folder)),
        reason, folder);
}

QString JournalFolderIsLink() {
    //: Why the folder of the journals is not used.
    return QCoreApplication::translate("JournalFile", "it is a link");
}

QString JournalFolderOfAnotherUser() {
    //: Why the folder of the journals is not used.
    return QCoreApplication::translate("JournalFile", "it belongs to another user");
}

QString NoJournalOfYourOwn() {
    //: Why a journal of unsaved changes is not taken.
    return QCoreApplication::translate("JournalFile", "it is no journal file of your own");
}

QString JournalTooLarge(qint64 limit) {
    //: Why a journal of unsaved changes is not read; %1 is a size in MiB.
    return QCoreApplication::translate("JournalFile", "it is larger than %1 MiB")
        .arg(limit / (1024 * 1024));
}

void SortOldestFirst(std::vector<LeftJournalFile>& journals) {
    std::sort(
        journals.begin(), journals.end(),
        [](const LeftJournalFile& a, const LeftJournalFile& b) { return a.changed < b.changed; });
}
