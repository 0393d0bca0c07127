// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/LineTools.h"

#include "Lines.h"
#include "RecordingMeter.h"
#include "platform/Failure.h"
#include "tools/LineTool.h"

#include <gtest/gtest.h>

namespace {

struct ToolCase {
    const char* name;
    ScriptTool tool;
    QStringList lines;
    QStringList expected;
};

class LineTool : public testing::TestWithParam<ToolCase> {};

TEST_P(LineTool, RewritesByTheFirstCharacters) {
    ScriptText script = ScriptOf(GetParam().lines);
    RecordingMeter meter;
    RunLineTool(GetParam().tool, script, meter);
    EXPECT_EQ(LinesOf(script), GetParam().expected);
    EXPECT_EQ(meter.calls.last(), QStringLiteral("close"));
}

using L = QStringList;

INSTANTIATE_TEST_SUITE_P(
    Tools, LineTool,
    testing::Values(
        ToolCase{"insert_put", ScriptTool::InsertPut, L{"n", "move s", "put e", "  w", ""},
                 L{"put n", "move s", "put e", "put   w", ""}},
        ToolCase{"insert_move", ScriptTool::InsertMove, L{"n", "put n", "move s", "sneak e"},
                 L{"move n", "put n", "move s", "move sneak e"}},
        ToolCase{"insert_move_sneak", ScriptTool::InsertMoveSneak, L{"ne", "mark", "pick"},
                 L{"move sneak ne", "mark", "pick"}},
        ToolCase{"delete_put", ScriptTool::DeletePut,
                 L{"put n", "pickup", "pick up", "p", "move n"}, L{"n", "up", " up", "", "move n"}},
        ToolCase{"delete_move", ScriptTool::DeleteMove, L{"move sneak n", "mark", "put n", ""},
                 L{"sneak n", "", "put n", ""}},
        ToolCase{"delete_sneak", ScriptTool::DeleteSneak, L{"sneak n", "sn", "s", "snow", "move"},
                 L{"n", "", "s", "", "move"}},
        ToolCase{"delete_move_sneak", ScriptTool::DeleteMoveSneak,
                 L{"move sneak ne", "mxxxxsn", "mxxxxs", "move n", "m    sn!"},
                 L{"ne", "", "mxxxxs", "move n", ""}},
        ToolCase{"double_spacing", ScriptTool::DeleteDoubleSpacing, L{"a", "", "b", "", "c"},
                 L{"a", "b", "c"}},
        ToolCase{"double_spacing_run_keeps_half", ScriptTool::DeleteDoubleSpacing, L{"", "", "a"},
                 L{"", "a"}},
        ToolCase{"double_spacing_run_of_five", ScriptTool::DeleteDoubleSpacing,
                 L{"a", "", "", "", "", "", "b"}, L{"a", "", "", "b"}},
        ToolCase{"put_to_move", ScriptTool::PutToMove, L{"put ne", "p", "move n"},
                 L{"move ne", "move ", "move n"}},
        ToolCase{"move_to_put", ScriptTool::MoveToPut, L{"move sneak n", "put w", ""},
                 L{"put sneak n", "put w", ""}},
        // A character outside the Basic Multilingual Plane counts once, never by halves.
        ToolCase{
            "delete_put_whole_characters", ScriptTool::DeletePut,
            L{QStringLiteral("put\U0001F600n"), QStringLiteral("p\U0001F600\U0001F600\U0001F600x")},
            L{QStringLiteral("n"), QStringLiteral("x")}},
        ToolCase{"delete_move_sneak_places_count_characters", ScriptTool::DeleteMoveSneak,
                 L{QStringLiteral("m\U0001F600\U0001F600\U0001F600\U0001F600snX")}, L{QString()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineToolFrame, DrivesTheMeterThroughThePass) {
    ScriptText script = ScriptOf({"n", "s", "e"});
    RecordingMeter meter;
    RunLineTool(ScriptTool::InsertMove, script, meter);
    EXPECT_EQ(meter.calls,
              QStringList({"reset", "show", "max 3", "pos 1", "pos 2", "pos 3", "close"}));
}

TEST(LineToolFrame, ClosesTheMeterWhenAStepFails) {
    ScriptText script = ScriptOf({"a", "b"});
    RecordingMeter meter;
    EXPECT_THROW(RunPutTool(script, meter, 2,
                            [](QStringView, int i) -> std::optional<Rewrite> {
                                if (i == 1)
                                    throw Failure(QStringLiteral("step failed"));
                                return std::nullopt;
                            }),
                 Failure);
    EXPECT_EQ(meter.calls, QStringList({"reset", "show", "max 2", "pos 1", "close"}));
}

TEST(LineToolFrame, DoubleSpacingUsesHalfTheLinesAsMaximum) {
    ScriptText script = ScriptOf({"a", "b", "c", "d", "e"});
    RecordingMeter meter;
    RunLineTool(ScriptTool::DeleteDoubleSpacing, script, meter);
    EXPECT_EQ(meter.calls.mid(0, 3), QStringList({"reset", "show", "max 2"}));
    // The bar is full from the half-way line on.
    EXPECT_EQ(meter.gauge.Percent(), 100);
    EXPECT_EQ(meter.gauge.Position(), 2);
}

TEST(LineToolFrame, AnEmptyScriptShowsAndClosesTheMeterAndChangesNothing) {
    for (int tool = int(ScriptTool::InsertPut); tool <= int(ScriptTool::MoveToPut); ++tool) {
        ScriptText script;
        int changes = 0;
        script.SetChangeListener([&changes] { ++changes; });
        RecordingMeter meter;
        RunLineTool(ScriptTool(tool), script, meter);
        EXPECT_EQ(meter.calls, QStringList({"reset", "show", "max 0", "close"}));
        EXPECT_EQ(changes, 0);
    }
}

// The result goes back as one replacement, as the window applies it: one notification.
TEST(LineToolFrame, AToolNotifiesOnceForItsWholeResult) {
    ScriptText script = ScriptOf({"put n", "look", "put s"});
    int changes = 0;
    script.SetChangeListener([&changes] { ++changes; });
    RecordingMeter meter;
    RunLineTool(ScriptTool::PutToMove, script, meter);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LinesOf(script), QStringList({"move n", "look", "move s"}));
}

TEST(GaugeValues, HoldsThePositionWithinTheMaximum) {
    GaugeValues gauge;
    EXPECT_EQ(gauge.Maximum(), 100);
    gauge.SetPosition(150);
    EXPECT_EQ(gauge.Position(), 100);
    gauge.SetMaximum(40);
    EXPECT_EQ(gauge.Position(), 40);
    gauge.SetPosition(-3);
    EXPECT_EQ(gauge.Position(), 0);
    EXPECT_FALSE(gauge.SetMaximum(40));
    EXPECT_TRUE(gauge.SetPosition(1)); // 2 percent
    gauge.SetMaximum(300);
    EXPECT_FALSE(gauge.SetPosition(2)); // still 0 percent: no repaint
    const std::tuple<int, int, int> percents[] = {{0, 0, 0},  {5, 0, 0},   {1, 3, 33},
                                                  {2, 3, 66}, {3, 3, 100}, {999, 1000, 99}};
    for (const auto& [position, maximum, percent] : percents)
        EXPECT_EQ(GaugeValues::PercentOf(position, maximum), percent);
}

} // namespace
