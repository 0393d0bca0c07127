// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WayBackRules.h"

#include <QString>
#include <QStringView>
#include <vector>

// Exit pairs read from the notations the MUD clients keep them in, found line by line in one text:
// TinTin++'s "#pathdir {a} {b} {n}" and "#path ins {f} {b}", zMUD's and CMUD's
// "#DIR ns "n|north" n" (a direction letter and its way back's letter, then its command list),
// and the rows of a Mudlet mapper's "custom_exits = { us = {"upsouth", "downnorth", 0, -1, 1} }".

// What becomes of an imported row.
enum class ImportVerdict {
    Taken,     // a new pair
    Duplicate, // the same pair as one before it, or in the table
    Clash,     // a line already paired with another way back
    Unmatched, // a zMUD direction whose way back's letter no line defines
    Unreadable // a client's command whose arguments could not be read
};

struct ImportedRow {
    ExitPair pair;
    int line = 0; // in the text, from 1
    ImportVerdict verdict = ImportVerdict::Taken;
    QString with = {}; // for a duplicate or a clash: the way back the line has already
    bool operator==(const ImportedRow&) const = default;
};

// Every row the text holds, in its order, judged against the table and the rows before it; lines
// of no notation are passed over.
std::vector<ImportedRow> ImportExitPairs(QStringView text, const std::vector<ExitPair>& table);

// The pairs of the rows taken.
std::vector<ExitPair> TakenPairs(const std::vector<ImportedRow>& rows);
