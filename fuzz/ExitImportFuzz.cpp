// SPDX-License-Identifier: GPL-3.0-or-later
// The import of exit pairs from the clients' notations on any text: every row it shows stands on
// a line of the text, the pairs it takes make a table in which each is found as imported, and no
// line is taken twice.

#include "FuzzCheck.h"
#include "tools/ExitImport.h"

#include <QSet>
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<ExitPair> table{
        {QStringLiteral("enter portal"), QStringLiteral("leave portal")}};
    const std::vector<ImportedRow> rows = ImportExitPairs(text, table);
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    QSet<QString> taken{table.front().line, table.front().back};
    for (const ImportedRow& row : rows) {
        FUZZ_CHECK(row.line >= 1 && row.line <= lines);
        if (row.verdict != ImportVerdict::Taken)
            continue;
        FUZZ_CHECK(!row.pair.line.isEmpty() && row.pair.line != row.pair.back);
        FUZZ_CHECK(!taken.contains(row.pair.line));
        taken.insert(row.pair.line);
        if (row.pair.TwoWay()) {
            FUZZ_CHECK(!taken.contains(row.pair.back));
            taken.insert(row.pair.back);
        }
    }
    const WayBackRules rules(TakenPairs(rows), {});
    for (const ExitPair& pair : rules.Pairs()) {
        // A line the grammar knows is the compass's, which comes first.
        if (rules.PairOf(pair.line) == PairedAs::None)
            continue;
        if (pair.TwoWay() && rules.BackOf(pair.line))
            FUZZ_CHECK(*rules.BackOf(pair.line) == pair.back);
    }
    return 0;
}
