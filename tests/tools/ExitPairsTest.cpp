// SPDX-License-Identifier: GPL-3.0-or-later
// The exit pairs and the preparing lines through every tool of the way back, the route and Show
// Commands.
#include "Lines.h"
#include "LiteralTools.h"
#include "RecordingMeter.h"
#include "route/Route.h"
#include "route/RouteLines.h"
#include "tools/CommandKinds.h"
#include "tools/ReverseScript.h"
#include "tools/ToolStep.h"
#include "tools/WalkTools.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

void PrintTo(const KeptLine& kept, std::ostream* out) {
    *out << kept.line << ": '" << kept.text.toStdString() << "' " << int(kept.why);
}

namespace {

// The rules of every case: a two-way pair, a one-way exit, a pair that names a compass row (so
// passed over), and doors with and without a direction word.
const WayBackRules& Rules() {
    static const WayBackRules rules({{QStringLiteral("climb tree"), QStringLiteral("climb down")},
                                     {QStringLiteral("enter hole"), QStringLiteral("leave hole")},
                                     {QStringLiteral("jump pit"), QString()},
                                     {QStringLiteral("move n"), QStringLiteral("fly")}},
                                    {QStringLiteral("open (dir) door"),
                                     QStringLiteral("unlock gate"), QStringLiteral("open gate")});
    return rules;
}

struct ReverseCase {
    const char* name;
    QStringList lines;
    QStringList reversed;
    std::vector<KeptLine> kept;
};

class WithRules : public testing::TestWithParam<ReverseCase> {};

TEST_P(WithRules, ReverseScriptTurnsPairsAndMovesDoorsWithTheirSteps) {
    ScriptText script = ScriptOf(GetParam().lines);
    EXPECT_EQ(ReverseKeptLines(script, Rules()), GetParam().kept);
    RecordingMeter meter;
    ReverseScriptWith(script, meter, Rules());
    EXPECT_EQ(LinesOf(script), GetParam().reversed);
}

const KeptWhy Moved = KeptWhy::MovedWithStep;

INSTANTIATE_TEST_SUITE_P(
    Cases, WithRules,
    testing::Values(
        ReverseCase{"two_way_pair", {"climb tree", "move n"}, {"move s", "climb down"}, {}},
        ReverseCase{
            "its_way_back_too", {"climb down", "leave hole"}, {"enter hole", "climb tree"}, {}},
        ReverseCase{"one_way_is_kept_and_said",
                    {"move n", "jump pit"},
                    {"jump pit", "move s"},
                    {{1, "jump pit", KeptWhy::OneWay}}},
        ReverseCase{"door_with_a_direction",
                    {"open west door", "move w"},
                    {"open east door", "move e"},
                    {{1, "open east door", Moved}}},
        ReverseCase{"door_capitalised_short_word",
                    {"move n", "open N door", "move n"},
                    {"open S door", "move s", "move s"},
                    {{1, "open S door", Moved}}},
        ReverseCase{"two_lines_prepare_one_step",
                    {"unlock gate", "open gate", "move sneak e", "look"},
                    {"look", "unlock gate", "open gate", "move sneak w"},
                    {{1, "look"}, {2, "unlock gate", Moved}, {3, "open gate", Moved}}},
        ReverseCase{"a_door_before_a_pair",
                    {"open up door", "climb tree"},
                    {"open down door", "climb down"},
                    {{1, "open down door", Moved}}},
        ReverseCase{"a_door_before_no_step_stays_put",
                    {"open west door", "look", "move e"},
                    {"move w", "look", "open west door"},
                    {{2, "look"}, {3, "open west door"}}},
        ReverseCase{"no_direction_word_is_no_rule",
                    {"open oak door", "move e"},
                    {"move w", "open oak door"},
                    {{2, "open oak door"}}},
        ReverseCase{"compass_rows_come_first", {"move n", "fly"}, {"fly", "move s"}, {{1, "fly"}}},
        ReverseCase{"empty_lines_and_the_rest",
                    {"", "put e", "enter hole"},
                    {"leave hole", "put e", ""},
                    {{2, "put e"}}}),
    [](const auto& info) { return info.param.name; });

TEST(WithRules, AddWayBackPutsTheSameWayBackAfterTheScript) {
    const QStringList out{"open west door", "move w", "climb tree", "jump pit"};
    ScriptText script = ScriptOf(out);
    RecordingMeter meter;
    const ToolStep step =
        RunToolStep(ScriptTool::AddWayBack, script, meter, QStringLiteral("c"), true, Rules());
    const QStringList back{"jump pit", "climb down", "open east door", "move e"};
    EXPECT_EQ(LinesOf(script), out + back);
    EXPECT_EQ(step.kept, (std::vector<KeptLine>{{5, "jump pit", KeptWhy::OneWay},
                                                {7, "open east door", Moved}}));
}

struct ShortenCase {
    const char* name;
    QStringList lines;
    QStringList shortened;
};

class ShortenWithRules : public testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenWithRules, CutsAPairWalkedThereAndBack) {
    ScriptText script = ScriptOf(GetParam().lines);
    RecordingMeter meter;
    const ToolStep step =
        RunToolStep(ScriptTool::ShortenWalk, script, meter, QStringLiteral("c"), true, Rules());
    EXPECT_EQ(LinesOf(script), GetParam().shortened);
    EXPECT_EQ(step.linesGone, GetParam().lines.size() - GetParam().shortened.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenWithRules,
    testing::Values(
        ShortenCase{"up_and_down", {"move n", "climb tree", "climb down", "move s"}, {}},
        ShortenCase{"a_detour_up_there",
                    {"climb tree", "move e", "move w", "climb down", "look"},
                    {"look"}},
        ShortenCase{"nested_pairs",
                    {"move e", "climb tree", "enter hole", "leave hole", "climb down", "move n"},
                    {"move e", "move n"}},
        ShortenCase{"elsewhere_is_no_room_below",
                    {"climb tree", "move e", "climb down", "move w"},
                    {"climb tree", "move e", "climb down", "move w"}},
        ShortenCase{"down_and_up_again",
                    {"climb down", "move n", "move s", "climb tree", "move e"},
                    {"move e"}},
        ShortenCase{"one_way_parts_the_walk",
                    {"move n", "jump pit", "move n", "move s"},
                    {"move n", "jump pit"}}),
    [](const auto& info) { return info.param.name; });

TEST(WithRules, APairIsAStepOfItsOwnKindOnTheRouteAndInShowCommands) {
    for (const char* line : {"climb tree", "climb down", "jump pit"}) {
        const std::optional<LineStep> step = StepOfLine(QString::fromLatin1(line), Rules());
        ASSERT_TRUE(step) << line;
        EXPECT_EQ(step->kind, PairStep);
        EXPECT_EQ(step->by, Room{});
        const LineCode code = LineCodeOf(line, Rules());
        EXPECT_TRUE(IsStepCode(code));
        EXPECT_EQ(KindOfCode(code), PairStep);
        EXPECT_EQ(WayOfCode(code), Room{});
        EXPECT_EQ(KindOfLine(QByteArray(line), Rules()), CommandKind::Movement);
        // Without the rules it is a line no tool knows.
        EXPECT_FALSE(StepOfLine(QString::fromLatin1(line)));
        EXPECT_EQ(KindOfLine(QByteArray(line)), CommandKind::Unknown);
    }
    EXPECT_EQ(StepOfLine(u"move n", Rules())->kind, StepKind::Move);
    EXPECT_EQ(KindOfLine(QByteArray("open west door"), Rules()), CommandKind::Unknown);

    const QStringList lines{"move n", "climb tree", "look", "move e"};
    const Route route = ReadRoute(ScriptOf(lines), Rules());
    ASSERT_EQ(route.steps.size(), 3u);
    EXPECT_EQ(route.steps[1].line, 2);
    EXPECT_EQ(route.steps[1].kind, PairStep);
    EXPECT_EQ(route.end, (Room{1, 1, 0}));
    EXPECT_EQ(route.otherLines, std::vector<int>{3});
    const Route ofText = ReadRouteOfText(lines.join(u'\n').toStdString(), Rules());
    ASSERT_EQ(ofText.steps.size(), 3u);
    EXPECT_EQ(ofText.steps[1].kind, PairStep);
    EXPECT_EQ(ReadRoute(ScriptOf(lines)).steps.size(), 2u);
}

// Lines with pairs and doors, and the lines every tool's tests look at.
QString RandomScript(std::mt19937& random) {
    static const char* const lines[] = {"move n",
                                        "move sneak e",
                                        "move go up",
                                        "put w",
                                        "",
                                        "look",
                                        "climb tree",
                                        "climb down",
                                        "enter hole",
                                        "leave hole",
                                        "jump pit",
                                        "fly",
                                        "open door",
                                        "open west door",
                                        "open ne door",
                                        "open gate",
                                        "unlock gate",
                                        "move n ",
                                        "put \xF0\x9F\x98\x80"};
    const int count = int(random() % 30);
    QString text;
    for (int k = 0; k < count; ++k) {
        text += QString::fromUtf8(lines[random() % std::size(lines)]);
        if (k + 1 < count || random() % 2)
            text += QStringLiteral("\r\n");
    }
    return text;
}

TEST(WithRules, ReverseScriptGivesTheTextAndMeterCallsOfTheLiteralForm) {
    std::mt19937 random(47);
    for (int round = 0; round < 600; ++round) {
        const QString text = RandomScript(random);
        ScriptText fast(text), literal(text);
        RecordingMeter fastMeter, literalMeter;
        ReverseScriptWith(fast, fastMeter, Rules());
        RunLiteralReverse(literal, literalMeter, Rules());
        ASSERT_EQ(fast.Text(), literal.Text()) << text.toStdString();
        ASSERT_EQ(fastMeter.calls, literalMeter.calls) << text.toStdString();
    }
}

TEST(WithRules, NoneGiveEveryToolsBytesAsWithout) {
    std::mt19937 random(74);
    for (int round = 0; round < 200; ++round) {
        const QString text = RandomScript(random);
        for (const ScriptTool tool : {ScriptTool::Reverse, ScriptTool::ShortenWalk,
                                      ScriptTool::AddWayBack, ScriptTool::Fast}) {
            ScriptText with(text), without(text);
            RecordingMeter withMeter, withoutMeter;
            RunScriptTool(tool, with, withMeter, WayBackRules());
            RunScriptTool(tool, without, withoutMeter);
            ASSERT_EQ(with.Text(), without.Text()) << text.toStdString();
            ASSERT_EQ(withMeter.calls, withoutMeter.calls);
        }
        ScriptText script(text);
        EXPECT_EQ(ReverseKeptLines(script, WayBackRules()), ReverseKeptLines(script));
    }
}

// A walk with its way back added and then shortened comes back to nothing, as a way back undoes
// every step: with two-way pairs as well, whatever is between.
TEST(WithRules, AWalkThereAndBackShortensToNothing) {
    std::mt19937 random(7);
    const QStringList steps{"move n",     "move e",     "move go up",   "climb tree",
                            "climb down", "enter hole", "move sneak sw"};
    for (int round = 0; round < 200; ++round) {
        QStringList lines;
        for (int k = int(random() % 12); k > 0; --k)
            lines << steps[qsizetype(random() % steps.size())];
        ScriptText script = ScriptOf(lines);
        RecordingMeter meter;
        AddWayBackWith(script, meter, Rules());
        ShortenWalkWith(script, meter, Rules());
        ASSERT_EQ(LinesOf(script), QStringList()) << lines.join(u", ").toStdString();
    }
}

} // namespace
