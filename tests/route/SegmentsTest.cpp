// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/Segments.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

// Checks that SimplifyRoute joins neighbouring steps into straight segments, and that a step can
// be traced from its script line through its segment back to its room. Small scripts with known
// segments settle where one ends and the next begins. A random walk then goes from line to step,
// step to segment and segment to room, and compares that room with a running sum of the steps.
Route RouteOf(const QStringList& lines) { return ReadRoute(ScriptText::FromRuns(lines)); }

// The pairs are the from and to rooms of the segments in walking order, so one segment's end is
// the next one's start.
struct SegmentCase {
    const char* name;
    QStringList lines;
    std::vector<std::pair<Room, Room>> segments;
};

class Segments : public testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, MergeTheStepsOfOneKindThatLeadTheSameWay) {
    std::vector<std::pair<Room, Room>> got;
    for (const Segment& segment : SimplifyRoute(RouteOf(GetParam().lines)))
        got.emplace_back(segment.from, segment.to);
    EXPECT_EQ(got, GetParam().segments);
}

// A line that is no step does not break a segment: the corridor runs from (0,0,0) to (0,3,0)
// across "look". A change of kind does, even in the same direction, as the sneak between two moves
// shows. "move up" and "move go up" count as the same way.
INSTANTIATE_TEST_SUITE_P(
    Route, Segments,
    testing::Values(
        SegmentCase{"none", {"look"}, {}},
        SegmentCase{"a_corridor", {"move n", "move n", "look", "move n"}, {{{0, 0, 0}, {0, 3, 0}}}},
        SegmentCase{
            "a_turn", {"move n", "move e"}, {{{0, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {1, 1, 0}}}},
        SegmentCase{"a_sneak_between_moves",
                    {"move e", "move sneak e", "move e"},
                    {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}}},
        SegmentCase{"stairs",
                    {"move up", "move go up", "put up"},
                    {{{0, 0, 0}, {0, 0, 2}}, {{0, 0, 2}, {0, 0, 3}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every step is found again from its line, through its segment, where walking puts it.
TEST(Route, EachStepIsFoundFromItsLineWhereTheWalkIsThere) {
    // "move n" and "put w" are listed twice to be drawn more often, which gives more segments of
    // several steps.
    const QStringList words = {"move n", "move n", "move sneak se", "move go up",
                               "put w",  "put w",  "look",          ""};
    std::mt19937 random(7);
    QStringList lines;
    for (int k = 0; k < 400; ++k)
        lines << words[qsizetype(random() % words.size())];
    const Route route = RouteOf(lines);
    const std::vector<Segment> segments = SimplifyRoute(route);
    Room at;
    for (int k = 0; k < int(route.steps.size()); ++k) {
        const int step = StepAtLine(route, route.steps[size_t(k)].line);
        ASSERT_EQ(step, k);
        const int segment = SegmentOfStep(segments, step);
        // Checked before use, because a negative index would turn into a huge one in the cast
        // below.
        ASSERT_GE(segment, 0);
        // Compared before the step is added, since StepStart gives the room the step leaves from.
        EXPECT_EQ(StepStart(segments[size_t(segment)], route, step), at) << "step " << k;
        at = at + route.steps[size_t(k)].By();
    }
    // indexOf counts from 0 and script lines from 1, hence the + 1. A line without a step gives
    // -1.
    EXPECT_EQ(StepAtLine(route, int(lines.indexOf(QStringLiteral("look"))) + 1), -1);
}

} // namespace
