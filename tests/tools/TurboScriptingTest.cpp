// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TurboScripting.h"

#include "Lines.h"
#include "RecordingMeter.h"

#include <gtest/gtest.h>

namespace {

// Checks the tool that turns each Nth "move" line into a "put", for the intervals TurboInterval
// names. One test body runs over a table: it builds a script from the case's lines, converts it in
// place, then compares the lines and the calls the meter got. The cases differ in interval, in
// length and in what stands among the moves.
struct TurboCase {
    const char* name;
    int interval;
    QStringList lines;
    QStringList expected;
};

class Turbo : public testing::TestWithParam<TurboCase> {};

TEST_P(Turbo, ConvertsEveryNthMoveLine) {
    ScriptText script = ScriptOf(GetParam().lines);
    RecordingMeter meter;
    TurboScripting(script, meter, GetParam().interval);
    EXPECT_EQ(LinesOf(script), GetParam().expected);
    // Just the opening calls and the closing one are compared; the positions between them are left
    // open.
    EXPECT_EQ(
        meter.calls.mid(0, 3),
        QStringList({"reset", "show", QStringLiteral("max %1").arg(GetParam().lines.size())}));
    EXPECT_EQ(meter.calls.last(), QStringLiteral("close"));
}

using L = QStringList;
// Parentheses choose the constructor that makes eight copies of the line.
const L EightMoves(8, QStringLiteral("move n"));

INSTANTIATE_TEST_SUITE_P(
    Tools, Turbo,
    testing::Values(TurboCase{"fast", TurboInterval::Fast, EightMoves,
                              L{"move n", "move n", "move n", "put n", "move n", "move n", "move n",
                                "put n"}},
                    TurboCase{"extremely_fast", TurboInterval::ExtremelyFast,
                              L{"move n", "move e", "move sneak s", "move w"},
                              L{"move n", "put e", "move sneak s", "put w"}},
                    TurboCase{"stops_at_a_line_that_is_no_move", TurboInterval::RealyFast,
                              L{"move n", "move n", "look", "move n", "move n", "move n"},
                              L{"move n", "move n", "look", "move n", "move n", "move n"}},
                    TurboCase{"shorter_than_the_interval", TurboInterval::Fast,
                              L{"move n", "move n", "move n"}, L{"move n", "move n", "move n"}},
                    TurboCase{"sneak_becomes_put_sneak", TurboInterval::ExtremelyFast,
                              L{"move n", "move sneak n"}, L{"move n", "put sneak n"}},
                    TurboCase{"empty_line_is_no_move", TurboInterval::ExtremelyFast,
                              L{"move n", "", "move n"}, L{"move n", "", "move n"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
