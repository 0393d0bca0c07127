// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/WalkTools.h"

#include "Lines.h"
#include "RecordingMeter.h"
#include "route/Route.h"
#include "tools/ToolStep.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// Checks two tools that work on a walk: one cuts out detours that come back to a room already
// stood in, the other appends the way back. Fixed tables give the exact lines expected, while a
// random test follows the shortened walk room by room and compares its end with that of the route
// read before. Other tests go through RunToolStep to check what it reports beside the changed
// script: kept lines, and how many lines went.
struct ShortenCase {
    const char* name;
    QStringList lines;
    QStringList shortened;
};

class AWalk : public testing::TestWithParam<ShortenCase> {};

TEST_P(AWalk, LosesItsDetours) {
    ScriptText script = ScriptOf(GetParam().lines);
    RecordingMeter meter;
    ShortenWalk(script, meter);
    EXPECT_EQ(LinesOf(script), GetParam().shortened);
}

// In "sneaks_and_puts_mixed", n, e and sw lead back to the start, so three lines go; a put counts
// as a step here. In "crossing_without_coming_back" the two diagonals cross between rooms, but no
// room is entered twice, so nothing goes. In the last case the empty line and "Move n" are no
// steps, and a detour is not cut across them.
INSTANTIATE_TEST_SUITE_P(
    ShortenWalk, AWalk,
    testing::Values(
        ShortenCase{"empty", {}, {}},
        ShortenCase{"square_walked_round", {"move n", "move e", "move s", "move w"}, {}},
        ShortenCase{"square_then_on",
                    {"move n", "move e", "move s", "move w", "move n", "move n"},
                    {"move n", "move n"}},
        ShortenCase{"there_and_back_up_the_stairs",
                    {"move e", "move go up", "move n", "move s", "move down", "move e"},
                    {"move e", "move e"}},
        ShortenCase{"a_door_keeps_its_detour_whole",
                    {"move n", "move e", "open door", "move w", "move s"},
                    {"move n", "move e", "open door", "move w", "move s"}},
        ShortenCase{"a_detour_after_the_door_is_cut",
                    {"look", "move n", "move e", "move s", "move w", "move e"},
                    {"look", "move e"}},
        ShortenCase{"crossing_without_coming_back",
                    {"move ne", "move s", "move nw", "move n"},
                    {"move ne", "move s", "move nw", "move n"}},
        ShortenCase{"sneaks_and_puts_mixed",
                    {"move sneak n", "put e", "move sneak sw", "put n", "move sneak ne"},
                    {"put n", "move sneak ne"}},
        ShortenCase{"a_line_no_step_is_a_wall",
                    {"move n", "", "move s", "Move n", "move n"},
                    {"move n", "", "move s", "Move n", "move n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The break after "look" survives the cut before it. A script without a detour keeps its text as
// it was, so no break is added at its end, unlike after a reversal.
TEST(ShortenWalk, KeepsTheLastEmptyRunAndNothingChangesWithoutADetour) {
    ScriptText script(QStringLiteral("move n\r\nmove e\r\nmove s\r\nmove w\r\nlook\r\n"));
    RecordingMeter meter;
    ShortenWalk(script, meter);
    EXPECT_EQ(script.Text(), QStringLiteral("look\r\n"));
    ScriptText straight(QStringLiteral("move n\r\nmove n"));
    ShortenWalk(straight, meter);
    EXPECT_EQ(straight.Text(), QStringLiteral("move n\r\nmove n"));
}

// On random walks: the shortened walk ends where the walk ended, stands in no room twice within a
// stretch of steps, is never longer, and keeps every line that is no step in its order.
TEST(ShortenWalk, EndsWhereTheWalkEndedAndVisitsNoRoomTwice) {
    const QStringList words = {"move n",  "move s",       "move e",        "move w",  "put n",
                               "move up", "move go down", "move sneak se", "move nw", "look"};
    std::mt19937 random(31);
    for (int run = 0; run < 400; ++run) {
        QStringList lines;
        const int count = int(random() % 60);
        // Even runs leave out "look", the last word, and so are one unbroken stretch of steps; odd
        // runs may be split by it.
        for (int k = 0; k < count; ++k)
            lines << words[qsizetype(random() % (run % 2 ? words.size() : words.size() - 1))];
        ScriptText script = ScriptOf(lines);
        const Route before = ReadRoute(script);
        RecordingMeter meter;
        ShortenWalk(script, meter);
        const Route after = ReadRoute(script);
        const std::string trace = lines.join(u'|').toStdString();
        ASSERT_EQ(after.End(), before.End()) << trace;
        ASSERT_LE(script.Count(), int(lines.size())) << trace;
        EXPECT_EQ(after.otherLines.size(), before.otherLines.size()) << trace;
        // The start counts as a room stood in, so a walk that comes back to it within the first
        // stretch fails.
        std::set<std::tuple<int, int, int>> stood = {{0, 0, 0}};
        Room at;
        for (int k = 0; k < script.Count(); ++k) {
            const std::optional<LineStep> step = StepOfLine(script.Line(k));
            if (!step) {
                // A line that is no step begins a new stretch: earlier rooms may be entered again,
                // but not the one stood in now.
                stood = {{at.x, at.y, at.z}};
                continue;
            }
            at = at + step->by;
            // insert gives false when the room is already in the set, which means a detour was
            // left in.
            ASSERT_TRUE(stood.insert({at.x, at.y, at.z}).second) << trace << " at line " << k;
        }
    }
}

// The first text has no break at its end, yet the way back begins on a line of its own. The kept
// "put e" then stands twice, once from each half. An empty script stays empty.
TEST(AddWayBack, PutsTheWayBackAfterTheScript) {
    const struct {
        QString text;
        QString result;
    } cases[] = {
        {"move n\r\nput e", "move n\r\nput e\r\nput e\r\nmove s\r\n"},
        {"move n\r\nlook\r\n", "move n\r\nlook\r\nlook\r\nmove s\r\n"},
        {"", ""},
    };
    for (const auto& [text, result] : cases) {
        ScriptText script(text);
        RecordingMeter meter;
        AddWayBack(script, meter);
        EXPECT_EQ(script.Text(), result) << text.toStdString();
    }
}

// The kept lines are those of the way back, numbered where they stand after the script; the walk
// there and back ends at the start whenever nothing was kept.
TEST(AddWayBack, TellsTheKeptLinesOfTheWayBackAndLeadsHomeWhenNoneWere) {
    ScriptText script = ScriptOf({"move n", "open door", "move sneak e"});
    SilentMeter meter;
    const ToolStep step = RunToolStep(ScriptTool::AddWayBack, script, meter, QStringLiteral("c"));
    EXPECT_EQ(step.kept, std::vector<KeptLine>({{5, QStringLiteral("open door")}}));
    EXPECT_EQ(script.Line(4), QStringLiteral("open door"));
    EXPECT_EQ(ReadRoute(script).End(), Room{});
    // Here the kept line is a step: e is gone twice and never undone, so the walk ends two rooms e
    // of the start.
    ScriptText astray = ScriptOf({"move n", "put e"});
    const ToolStep lost = RunToolStep(ScriptTool::AddWayBack, astray, meter, QStringLiteral("c"));
    EXPECT_EQ(lost.kept, std::vector<KeptLine>({{3, QStringLiteral("put e")}}));
    EXPECT_NE(ReadRoute(astray).End(), Room{});
}

TEST(ShortenWalk, TellsHowManyLinesWent) {
    ScriptText script = ScriptOf({"move n", "move s", "look", "move e", "move w", "move e"});
    SilentMeter meter;
    const ToolStep step = RunToolStep(ScriptTool::ShortenWalk, script, meter, QStringLiteral("c"));
    EXPECT_TRUE(step.changed);
    // Two lines go before "look" and two after it, so the count covers both stretches.
    EXPECT_EQ(step.linesGone, 4);
    EXPECT_EQ(LinesOf(script), QStringList({"look", "move e"}));
}

} // namespace
