// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/JournalFile.h"

#include <QString>
#include <vector>

// The words and the order that the journal bodies of every platform share (JournalFile.h).

// Fails, telling that journals are not kept in the folder, and why.
[[noreturn]] void RefuseJournalFolder(const QString& folder, const QString& reason);
QString JournalFolderIsLink();
QString JournalFolderOfAnotherUser();
// Why a journal is not taken over.
QString NoJournalOfYourOwn();
// Why a journal larger than the limit is not read.
QString JournalTooLarge(qint64 limit);
// The most a copy or a read holds in memory at once.
inline constexpr qint64 JournalPiece = qint64(1) << 20;
// The journals the oldest first.
void SortOldestFirst(std::vector<LeftJournalFile>& journals);
