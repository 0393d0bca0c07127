// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ReverseScript.h"

#include "document/Grammar.h"

#include "Lines.h"
#include "RecordingMeter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString Reversed(const QString& crlfText) {
    ScriptText script(crlfText);
    RecordingMeter meter;
    ReverseScript(script, meter);
    return script.Text();
}

TEST(ReverseScript, GivesTheWayBack) {
    ScriptText script = ScriptOf({"move n", "move sneak e", "put w", "move go up"});
    RecordingMeter meter;
    ReverseScript(script, meter);
    EXPECT_EQ(LinesOf(script), QStringList({"move go down", "put w", "move sneak w", "move s"}));
}

TEST(ReverseScript, SwapsEveryRowOfTheTableAndNothingElse) {
    QStringList lines, expected;
    for (const Command& row : Commands) {
        lines << QString::fromLatin1(row.line);
        expected.prepend(QString::fromLatin1(row.back));
    }
    for (const char* kept : {"Move n", "move n ", "move n fast", "put n", "move sneak go up", ""}) {
        lines << kept;
        expected.prepend(kept);
    }
    ScriptText script = ScriptOf(lines);
    RecordingMeter meter;
    ReverseScript(script, meter);
    EXPECT_EQ(LinesOf(script), expected);
}

TEST(ReverseScript, EndsWithABreakWheneverItHasALine) {
    EXPECT_EQ(Reversed(QStringLiteral("a\r\nb")), QStringLiteral("b\r\na\r\n"));
    EXPECT_EQ(Reversed(QStringLiteral("a")), QStringLiteral("a\r\n"));
    EXPECT_EQ(Reversed(QStringLiteral("\r\n\r\n\r\n")), QStringLiteral("\r\n\r\n\r\n"));
    EXPECT_EQ(Reversed(QString()), QString());
}

TEST(ReverseScript, DrivesTheMeterOverBothPasses) {
    ScriptText script = ScriptOf({"a", "b"});
    RecordingMeter meter;
    ReverseScript(script, meter);
    EXPECT_EQ(meter.calls,
              QStringList({"reset", "show", "max 4", "pos 1", "pos 2", "pos 3", "pos 4", "close"}));
    RecordingMeter empty;
    ScriptText none;
    ReverseScript(none, empty);
    EXPECT_EQ(empty.calls, QStringList({"reset", "show", "max 0", "close"}));
}

TEST(ReverseScript, TwiceRestoresEveryLineAndTheirOrder) {
    const QStringList pool = {"move n",
                              "move sw",
                              "move go up",
                              "move down",
                              "move sneak ne",
                              "move sneak up",
                              "put n",
                              "put sneak w",
                              "look",
                              "Move N",
                              "",
                              "move n fast",
                              "move sneak go down"};
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        QStringList lines;
        for (int n = int(random() % 40); n > 0; --n)
            lines << pool[int(random() % unsigned(pool.size()))];
        const ScriptText original = ScriptOf(lines);
        EXPECT_EQ(Reversed(Reversed(original.Text())), original.Text())
            << lines.join('|').toStdString();
    }
}

} // namespace

namespace {

struct KeptCase {
    const char* name;
    QStringList lines;
    std::vector<KeptLine> kept;
};

class KeptLines : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptLines, AreTheLinesNoRowMatched) {
    const ScriptText script = ScriptOf(GetParam().lines);
    EXPECT_EQ(ReverseKeptLines(script), GetParam().kept);
    // Kept lines stand, as they were, at the numbers given in the reversed script.
    ScriptText reversed = script;
    RecordingMeter meter;
    ReverseScript(reversed, meter);
    for (const KeptLine& kept : GetParam().kept)
        EXPECT_EQ(reversed.Line(kept.line - 1), kept.text);
}

INSTANTIATE_TEST_SUITE_P(
    ReverseScript, KeptLines,
    testing::Values(
        KeptCase{"the_cases_a_player_must_check",
                 {"put w", "move climb tree", "open door", "Move n", "move n ", "move sneak go up"},
                 {{1, "move sneak go up"},
                  {2, "move n "},
                  {3, "Move n"},
                  {4, "open door"},
                  {5, "move climb tree"},
                  {6, "put w"}}},
        KeptCase{
            "mixed", {"move n", "put w", "", "move sneak e", "look"}, {{1, "look"}, {4, "put w"}}},
        KeptCase{"empty_script", {}, {}},
        KeptCase{"only_table_lines", {"move n", "move sneak down", "move go up"}, {}},
        KeptCase{"only_empty_lines", {"", "", ""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
