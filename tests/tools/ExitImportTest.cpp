// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ExitImport.h"

#include <gtest/gtest.h>
#include <ostream>

void PrintTo(const ImportedRow& row, std::ostream* out) {
    *out << row.line << ": '" << row.pair.line.toStdString() << "' '" << row.pair.back.toStdString()
         << "' " << int(row.verdict) << " '" << row.with.toStdString() << "'";
}

namespace {

struct ImportCase {
    const char* name;
    const char* text;
    std::vector<ImportedRow> rows;
};

const auto Taken = ImportVerdict::Taken;
const auto Duplicate = ImportVerdict::Duplicate;
const auto Clash = ImportVerdict::Clash;
const auto Unreadable = ImportVerdict::Unreadable;

// The table the rows are judged against.
const std::vector<ExitPair> Table{{QStringLiteral("enter portal"), QStringLiteral("leave portal")}};

class Import : public testing::TestWithParam<ImportCase> {};

TEST_P(Import, ShowsEachRowAndWhatBecomesOfIt) {
    EXPECT_EQ(ImportExitPairs(QString::fromUtf8(GetParam().text), Table), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, Import,
    testing::Values(
        ImportCase{"nothing_to_read", "look\n#alias {x} {y}\n", {}},
        ImportCase{"tintin_pathdir_both_ways",
                   "#pathdir {ue} {dw} {18}\n#PATHDIR {dw} {ue} {33}\n",
                   {{{"ue", "dw"}, 1, Taken}, {{"dw", "ue"}, 2, Duplicate, "ue"}}},
        ImportCase{"tintin_words_and_braces",
                   "  #pathdir {climb tree} climb_down\r\n#pathdir {climb tree} {jump}",
                   {{{"climb tree", "climb_down"}, 1, Taken},
                    {{"climb tree", "jump"}, 2, Clash, "climb_down"}}},
        ImportCase{
            "tintin_path_ins",
            "#path ins {unlock n;open n} {unlock s;open s}\n#path insert {jump pit}\n"
            "#path show\n",
            {{{"unlock n;open n", "unlock s;open s"}, 1, Taken}, {{"jump pit", ""}, 2, Taken}}},
        ImportCase{"tintin_unreadable",
                   "#pathdir {a\n#pathdir {b}\n",
                   {{{"#pathdir {a", ""}, 1, Unreadable}, {{"#pathdir {b}", ""}, 2, Unreadable}}},
        ImportCase{"against_the_table",
                   "#pathdir {leave portal} {enter portal}\n#pathdir {enter portal} {fall}\n",
                   {{{"leave portal", "enter portal"}, 1, Duplicate, "enter portal"},
                    {{"enter portal", "fall"}, 2, Clash, "leave portal"}}},
        ImportCase{"zmud_directions",
                   "#DIR ud \"climb up\" u\n#dir du {climb down|cd} d\n#DIR x \"xyzzy\"\n"
                   "#DIR qz \"quest\"\n#DIR",
                   {{{"climb up", "climb down"}, 1, Taken},
                    {{"climb down", "climb up"}, 2, Duplicate, "climb up"},
                    {{"xyzzy", ""}, 3, Taken},
                    {{"quest", ""}, 4, ImportVerdict::Unmatched, "z"},
                    {{"#DIR", ""}, 5, Unreadable}}},
        ImportCase{"mudlet_custom_exits",
                   "map.configs = {\n  custom_exits = { -- the special ones\n"
                   "    us = {\"upsouth\", \"downnorth\", 0, -1, 1},\n"
                   "    [\"dn\"] = {'downnorth', 'upsouth', 0, 1, -1},\n"
                   "    pt = {\"enter portal\", \"out\", 0, 0, 0}; jp = {\"jump\"}\n  },\n}\n",
                   {{{"upsouth", "downnorth"}, 3, Taken},
                    {{"downnorth", "upsouth"}, 4, Duplicate, "upsouth"},
                    {{"enter portal", "out"}, 5, Clash, "leave portal"},
                    {{"jump", ""}, 5, Taken}}},
        ImportCase{"mudlet_broken_row",
                   "custom_exits = { us = {\"upsouth\" \"x\"} }",
                   {{{"custom_exits", ""}, 1, Unreadable}}},
        ImportCase{
            "a_pair_with_itself", "#pathdir {spin} {spin}", {{{"spin", "spin"}, 1, Unreadable}}}),
    [](const auto& info) { return info.param.name; });

TEST(Import, TakesTheNewPairsAlone) {
    const auto rows = ImportExitPairs(u"#pathdir {a} {b}\n#pathdir {b} {a}\n#pathdir {c} {d}", {});
    EXPECT_EQ(TakenPairs(rows), (std::vector<ExitPair>{{"a", "b"}, {"c", "d"}}));
}

} // namespace
