// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapScene.h"

#include "tools/ReverseScript.h"
#include "tools/ScriptTools.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

// A segment as a failure names it.
void PrintTo(const Segment& s, std::ostream* out) {
    *out << "(" << s.from.x << "," << s.from.y << "," << s.from.z << ")->(" << s.to.x << ","
         << s.to.y << "," << s.to.z << ") " << int(s.kind) << " " << s.firstStep << ".."
         << s.lastStep;
}

namespace {

// A two-way pair and a one-way one, whose lines are pair steps: they lead nowhere on the grid.
const WayBackRules& Pairs() {
    static const WayBackRules rules({{QStringLiteral("climb tree"), QStringLiteral("climb down")},
                                     {QStringLiteral("dive"), {}}},
                                    {});
    return rules;
}

Route RouteOf(const QStringList& lines) { return ReadRoute(ScriptText::FromRuns(lines), Pairs()); }

std::vector<Segment> SegmentsOf(const MapScene& scene) {
    std::vector<Segment> segments;
    scene.ForEachSegment([&](const Segment& segment) { segments.push_back(segment); });
    return segments;
}

// The segments made the plain way, one pass over every step.
std::vector<Segment> PlainSegments(const Route& route) {
    std::vector<Segment> segments;
    Room at;
    for (int k = 0; k < int(route.steps.size()); ++k) {
        const Step& step = route.steps[size_t(k)];
        const Room to = at + step.By();
        if (!segments.empty() && segments.back().kind == step.kind &&
            route.steps[size_t(segments.back().lastStep)].By() == step.By()) {
            segments.back().to = to;
            segments.back().lastStep = k;
        } else {
            segments.push_back({at, to, step.kind, k, k});
        }
        at = to;
    }
    return segments;
}

struct SegmentCase {
    const char* name;
    QStringList lines;
    std::vector<std::pair<Room, Room>> segments;
};

class Segments : public testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, MergeTheStepsOfOneKindThatLeadTheSameWay) {
    std::vector<std::pair<Room, Room>> got;
    for (const Segment& segment : SegmentsOf(SceneOfRoute(RouteOf(GetParam().lines))))
        got.emplace_back(segment.from, segment.to);
    EXPECT_EQ(got, GetParam().segments);
}

INSTANTIATE_TEST_SUITE_P(
    MapScene, Segments,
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
                    {{{0, 0, 0}, {0, 0, 2}}, {{0, 0, 2}, {0, 0, 3}}}},
        SegmentCase{"pairs_stand_where_they_are",
                    {"move n", "climb tree", "dive", "move n", "move n", "climb down"},
                    {{{0, 0, 0}, {0, 1, 0}},
                     {{0, 1, 0}, {0, 1, 0}},
                     {{0, 1, 0}, {0, 3, 0}},
                     {{0, 3, 0}, {0, 3, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Scripts long enough for many blocks, with corridors that run on from one block into the next.
QStringList RandomLines(std::mt19937& random, int count) {
    static const QStringList words = {"move n",       "move n",      "move sneak se", "move go up",
                                      "put w",        "put w",       "look",          "",
                                      "move down",    "put e",       "Move n",        "move n ",
                                      "put sneak ne", "put go down", "climb tree",    "climb down",
                                      "dive"};
    QStringList lines;
    while (lines.size() < count) {
        // Now and then a long corridor, so that one crosses a block's end.
        const QString word = words[qsizetype(random() % words.size())];
        const int repeat = random() % 20 == 0 ? int(random() % 3000) : 1;
        for (int k = 0; k < repeat && lines.size() < count; ++k)
            lines << word;
    }
    return lines;
}

TEST(MapScene, IsTheRouteReadStepByStep) {
    std::mt19937 random(7);
    for (int run = 0; run < 12; ++run) {
        const QStringList lines = RandomLines(random, int(random() % 9000));
        const Route route = RouteOf(lines);
        const MapScene scene = SceneOfRoute(route);
        ASSERT_EQ(SegmentsOf(scene), PlainSegments(route));
        EXPECT_EQ(scene.End(), route.End());
        EXPECT_EQ(scene.Steps(), int(route.steps.size()));
        EXPECT_EQ(scene.HoldsPairs(),
                  std::any_of(route.steps.begin(), route.steps.end(),
                              [](const Step& s) { return s.kind == PairStep; }));
        const WayBack back = ReadWayBack(route);
        EXPECT_EQ(scene.Back().end, back.end);
        EXPECT_EQ(scene.Back().astrayLine, back.astrayLine);
        EXPECT_EQ(scene.Back().astrayFrom, back.astrayFrom);
        EXPECT_EQ(scene.Back().astrayText, back.astrayText);
        // Every step is found again from its line, where walking puts it.
        Room at;
        for (int k = 0; k < int(route.steps.size()); ++k) {
            const Step& step = route.steps[size_t(k)];
            ASSERT_EQ(scene.StepAtLine(step.line), k);
            ASSERT_EQ(scene.LineOfStep(k), step.line);
            ASSERT_EQ(scene.StepRooms(k), std::pair(at, at + step.By())) << "step " << k;
            at = at + step.By();
        }
        for (const int line : route.otherLines)
            ASSERT_EQ(scene.StepAtLine(line), -1);
        // The bounds hold every room, and the floors are those where a segment ends.
        const QRect bounds = scene.Bounds();
        std::vector<int> floors = {0};
        for (const Segment& segment : PlainSegments(route)) {
            EXPECT_TRUE(bounds.contains(segment.to.x, segment.to.y));
            floors.push_back(segment.to.z);
        }
        scene.ForEachWayBack([&](const Segment& stretch) {
            EXPECT_TRUE(bounds.contains(stretch.to.x, stretch.to.y));
            floors.push_back(stretch.to.z);
        });
        std::sort(floors.begin(), floors.end());
        floors.erase(std::unique(floors.begin(), floors.end()), floors.end());
        EXPECT_EQ(scene.Floors(), floors);
    }
}

// A run of steps up goes on past lines that are no steps, even blocks of them: it ends, on the way
// out and on the way back, only where its last step is.
TEST(MapScene, ARunUpEndsOnceAcrossBlocksWithoutSteps) {
    QStringList lines;
    for (const auto& [line, count] :
         {std::pair("move go up", 10), {"look", 5000}, {"move go up", 10}})
        for (int k = 0; k < count; ++k)
            lines << QString::fromLatin1(line);
    const MapScene scene = SceneOfRoute(RouteOf(lines));
    EXPECT_EQ(scene.Floors(), (std::vector<int>{0, 20}));
}

// The way back drawn is the walk of the script Reverse Script makes, from the end of the way out:
// each stretch ends at a room of that walk, in its order, and the last where it ends.
TEST(MapScene, TheWayBackIsTheWalkOfTheReversedScript) {
    std::mt19937 random(23);
    for (int run = 0; run < 200; ++run) {
        const QStringList lines = RandomLines(random, int(random() % (run % 10 == 0 ? 6000 : 30)));
        const ScriptText script = ScriptText::FromRuns(lines);
        const MapScene scene = SceneOfRoute(ReadRoute(script, Pairs()));
        ScriptText reversed = script;
        SilentMeter meter;
        ReverseScriptWith(reversed, meter, Pairs());
        std::vector<Room> rooms = {scene.End()};
        for (const Step& step : ReadRoute(reversed, Pairs()).steps)
            rooms.push_back(rooms.back() + step.By());
        std::vector<Segment> stretches;
        scene.ForEachWayBack([&](const Segment& stretch) { stretches.push_back(stretch); });
        if (scene.Empty()) {
            EXPECT_TRUE(stretches.empty());
            continue;
        }
        ASSERT_EQ(stretches.front().from, scene.End());
        EXPECT_EQ(stretches.back().to, scene.Back().end);
        auto room = rooms.begin();
        for (const Segment& stretch : stretches) {
            room = std::find(room, rooms.end(), stretch.to);
            ASSERT_NE(room, rooms.end()) << run;
        }
    }
}

// A scene of blocks a text box kept through its edits is the scene of its text read afresh.
TEST(MapScene, OfLinesEditedIsTheSceneReadAfresh) {
    std::mt19937 random(31);
    QStringList lines = RandomLines(random, 5000);
    RouteLines kept;
    const auto codes = [](const QStringList& part) {
        std::vector<LineCode> made;
        for (const QString& line : part)
            made.push_back(LineCodeOf(line.toStdString(), Pairs()));
        return made;
    };
    kept.Replace(0, 1, codes(lines));
    for (int edit = 0; edit < 300; ++edit) {
        const int at = int(random() % (lines.size() + 1));
        const int gone =
            std::min(int(lines.size()) - at, int(random() % (edit % 7 == 0 ? 3000 : 4)));
        const QStringList made = RandomLines(random, int(random() % (edit % 5 == 0 ? 2500 : 4)));
        lines = lines.mid(0, at) + made + lines.mid(at + gone);
        kept.Replace(at, gone, codes(made));
        const Route fresh = RouteOf(lines);
        const MapScene scene(kept.Blocks(), fresh.lastPutText);
        ASSERT_EQ(SegmentsOf(scene), PlainSegments(fresh)) << "edit " << edit;
        ASSERT_EQ(scene.Back().end, ReadWayBack(fresh).end);
        ASSERT_EQ(scene.Back().astrayLine, ReadWayBack(fresh).astrayLine);
        ASSERT_EQ(scene.Bounds(), SceneOfRoute(fresh).Bounds());
        ASSERT_EQ(scene.Floors(), SceneOfRoute(fresh).Floors());
    }
}

} // namespace
