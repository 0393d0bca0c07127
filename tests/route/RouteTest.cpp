// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/Route.h"

#include "document/Grammar.h"
#include "tools/ReverseScript.h"
#include "tools/ScriptTools.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

ScriptText Script(const QStringList& lines) { return ScriptText::FromRuns(lines); }

struct RouteCase {
    const char* name;
    QStringList lines;
    const char* end;
    std::vector<StepKind> kinds;
    std::vector<int> otherLines;
};

class ARoute : public testing::TestWithParam<RouteCase> {};

void ExpectRoute(const Route& route, const RouteCase& expected) {
    std::vector<StepKind> kinds;
    for (const Step& step : route.steps)
        kinds.push_back(step.kind);
    EXPECT_EQ(kinds, expected.kinds);
    EXPECT_EQ(route.otherLines, expected.otherLines);
    EXPECT_EQ(EndText(route.End()), QString::fromLatin1(expected.end));
}

TEST_P(ARoute, HasItsStepsItsOtherLinesAndItsEnd) {
    const ScriptText script = Script(GetParam().lines);
    const Route route = ReadRoute(script);
    ExpectRoute(route, GetParam());
    EXPECT_EQ(route.lines, script.Count());
}

// The script box's text, read as it stands, with each of the breaks the box knows.
TEST_P(ARoute, IsTheSameReadFromTheBoxText) {
    for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(lineBreak));
        const QByteArray text = GetParam().lines.join(QLatin1String(lineBreak)).toUtf8();
        const Route route = ReadRouteOfText(std::string_view(text.data(), size_t(text.size())));
        ExpectRoute(route, GetParam());
        EXPECT_EQ(route.lines, Script(GetParam().lines).Count());
    }
}

// A long script is read in two halves at once: joined, they are the route read line by line,
// whichever half holds the last put.
TEST(Route, ALongScriptReadInHalvesIsTheSameRoute) {
    const QStringList pool = {"move n", "put e", "look", "", "move sneak sw", "move go up"};
    for (const int lastPut : {10, 200'000}) {
        QStringList lines;
        for (int k = 0; k < 250'001; ++k)
            lines << (k > lastPut && k % 6 == 1 ? QStringLiteral("move e") : pool[k % 6]);
        const Route halves = ReadRoute(Script(lines));
        const QByteArray text = lines.join(u'\n').toUtf8();
        const Route whole = ReadRouteOfText(std::string_view(text.data(), size_t(text.size())));
        ASSERT_EQ(halves.steps.size(), whole.steps.size());
        for (size_t k = 0; k < whole.steps.size(); ++k)
            ASSERT_EQ(halves.steps[k].line, whole.steps[k].line) << k;
        EXPECT_EQ(halves.otherLines, whole.otherLines);
        EXPECT_EQ(halves.End(), whole.End());
        EXPECT_EQ(halves.lines, whole.lines);
        EXPECT_EQ(halves.lastPutText, QStringLiteral("put e"));
        EXPECT_EQ(ReadWayBack(halves).astrayLine, ReadWayBack(whole).astrayLine);
    }
}

TEST(Route, FromTheBoxTextLeavesOutAnEmptyLastLineAndNamesTheLastPut) {
    const Route route = ReadRouteOfText("put n\nmove s\nput \xc3\xa9\nput w\n");
    EXPECT_EQ(route.lines, 4);
    EXPECT_EQ(route.otherLines, std::vector<int>{3});
    EXPECT_EQ(route.lastPutText, QStringLiteral("put w"));
    EXPECT_EQ(WayBackText(ReadWayBack(route)),
              QStringLiteral("Way back ends 2 rooms n, 2 rooms w of the start: line 4 'put w' "
                             "was kept"));
}

using K = StepKind;

INSTANTIATE_TEST_SUITE_P(
    Route, ARoute,
    testing::Values(
        RouteCase{"empty", {}, "at the start", {}, {}},
        RouteCase{
            "each_compass_point",
            {"move n", "move e", "move s", "move w", "move ne", "move nw", "move se", "move sw"},
            "at the start",
            {K::Move, K::Move, K::Move, K::Move, K::Move, K::Move, K::Move, K::Move},
            {}},
        RouteCase{"floors",
                  {"move up", "move go up", "move down", "move sneak up"},
                  "2 up",
                  {K::Move, K::Move, K::Move, K::Sneak},
                  {}},
        RouteCase{"sneak_and_put",
                  {"move sneak n", "put n", "put sneak e", "put go down"},
                  "2 n, 1 e, 1 down",
                  {K::Sneak, K::Put, K::Put, K::Put},
                  {}},
        RouteCase{"other_lines",
                  {"open door", "move n", "", "Move n", "move n ", "move go n", "move sneak go up"},
                  "1 n",
                  {K::Move},
                  {1, 4, 5, 6, 7}},
        RouteCase{"back_to_the_start",
                  {"move n", "move go up", "move go down", "move s"},
                  "at the start",
                  {K::Move, K::Move, K::Move, K::Move},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Route, EachStepLeadsOneRoomOrFloor) {
    const Route route = ReadRoute(Script({"move n", "look", "move sneak ne", "put go up"}));
    ASSERT_EQ(route.steps.size(), 3u);
    EXPECT_EQ(route.steps[0].line, 1);
    EXPECT_EQ(route.steps[0].By(), (Room{0, 1, 0}));
    EXPECT_EQ(route.steps[1].line, 3);
    EXPECT_EQ(route.steps[1].By(), (Room{1, 1, 0}));
    EXPECT_EQ(route.steps[2].line, 4);
    EXPECT_EQ(route.steps[2].By(), (Room{0, 0, 1}));
    EXPECT_EQ(route.End(), (Room{1, 2, 1}));
}

// Scripts of the grammar's lines alone always lead back; one put among them never does, and it
// is the line named.
TEST(Route, TheWayBackOfTableLinesLeadsHomeAndAPutLeadsItAstray) {
    QStringList table;
    for (const Command& row : Commands)
        table << QString::fromLatin1(row.line);
    std::mt19937 random(19);
    for (int run = 0; run < 200; ++run) {
        QStringList lines;
        const int count = int(random() % 40) + 1;
        for (int k = 0; k < count; ++k)
            lines << table[qsizetype(random() % table.size())];
        const ScriptText script = Script(lines);
        const WayBack home = ReadWayBack(ReadRoute(script));
        ASSERT_TRUE(home.AtTheStart()) << lines.join(u'|').toStdString();
        EXPECT_EQ(WayBackText(home), QStringLiteral("Way back ends at the start"));

        const qsizetype at = qsizetype(random() % (lines.size() + 1));
        lines.insert(at, QStringLiteral("put w"));
        const ScriptText astray = Script(lines);
        const WayBack lost = ReadWayBack(ReadRoute(astray));
        ASSERT_FALSE(lost.AtTheStart());
        EXPECT_EQ(lost.end, (Room{-2, 0, 0}));
        EXPECT_EQ(lost.astrayLine, int(at + 1)); // numbered as the script walked out is
        EXPECT_EQ(WayBackText(lost),
                  QStringLiteral("Way back ends 2 rooms w of the start: line %1 'put w' was kept")
                      .arg(at + 1));
        // A file's header comes before the script.
        EXPECT_EQ(WayBackText(lost, 1),
                  QStringLiteral("Way back ends 2 rooms w of the start: line %1 'put w' was kept")
                      .arg(at + 2));
    }
}

// The way back is worked out without making it: it must be what walking the script Reverse Script
// makes gives, from the end of the way out, and name that script's first put.
TEST(Route, TheWayBackIsTheWalkOfTheReversedScript) {
    const QStringList words = {"move n", "move sneak se", "move go up",  "move down",
                               "put w",  "put sneak ne",  "put go down", "open door",
                               "",       "Move n",        "move n ",     "move sneak up"};
    std::mt19937 random(23);
    for (int run = 0; run < 300; ++run) {
        QStringList lines;
        const int count = int(random() % 30);
        for (int k = 0; k < count; ++k)
            lines << words[qsizetype(random() % words.size())];
        const ScriptText script = Script(lines);
        const Route out = ReadRoute(script);
        const WayBack back = ReadWayBack(out);
        ScriptText reversed = script;
        SilentMeter meter;
        ReverseScript(reversed, meter);
        const Route walked = ReadRoute(reversed);
        ASSERT_EQ(back.end, out.End() + walked.End()) << lines.join(u'|').toStdString();
        const auto firstPut = std::find_if(walked.steps.begin(), walked.steps.end(),
                                           [](const Step& s) { return s.kind == StepKind::Put; });
        if (firstPut == walked.steps.end()) {
            EXPECT_EQ(back.astrayLine, 0);
        } else {
            // The way back's first put is the way out's last, its line counted from the top.
            EXPECT_EQ(back.astrayLine, out.lines - firstPut->line + 1);
            EXPECT_EQ(back.astrayText, script.Line(back.astrayLine - 1));
            EXPECT_EQ(back.astrayText, reversed.Line(firstPut->line - 1));
        }
    }
}

TEST(Route, TheWayBackTellsFloorsAndOneRoom) {
    const ScriptText script = Script({"put ne", "put up", "move n"});
    const WayBack back = ReadWayBack(ReadRoute(script));
    EXPECT_EQ(WayBackText(back),
              QStringLiteral("Way back ends 2 rooms n, 2 rooms e, 2 floors up of "
                             "the start: line 2 'put up' was kept"));
    const ScriptText once = Script({"put e", "move n", "put w", "put n"});
    EXPECT_EQ(WayBackText(ReadWayBack(ReadRoute(once))),
              QStringLiteral("Way back ends 2 rooms n of the start: line 4 'put n' was kept"));
}

} // namespace
