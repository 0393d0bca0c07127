// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiteralTools.h"
#include "RecordingMeter.h"
#include "tools/ScriptTools.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Lines that every tool's tests look at, and runs of breaks, on random scripts of up to 40 lines.
QString RandomScript(std::mt19937& random) {
    static const char* const lines[] = {"move n",
                                        "move s",
                                        "move sneak e",
                                        "move go up",
                                        "move sneak go up",
                                        "put w",
                                        "",
                                        "p",
                                        "m",
                                        "sn",
                                        "sneak n",
                                        "mxxxxsn",
                                        "look",
                                        "Move n",
                                        "move n ",
                                        "pickup",
                                        "move sneak down",
                                        "move\xC3\xA9",
                                        "put \xF0\x9F\x98\x80"};
    const int count = int(random() % 40);
    QString text;
    for (int k = 0; k < count; ++k) {
        text += QString::fromUtf8(lines[random() % std::size(lines)]);
        if (k + 1 < count || random() % 2)
            text += QStringLiteral("\r\n");
    }
    return text;
}

class FasterForm : public testing::TestWithParam<ScriptTool> {};

TEST_P(FasterForm, GivesTheTextAndTheMeterCallsOfTheLiteralForm) {
    std::mt19937 random(unsigned(GetParam()) + 1);
    for (int round = 0; round < 400; ++round) {
        const QString text = RandomScript(random);
        ScriptText fast(text), literal(text);
        int fastChanges = 0, literalChanges = 0;
        fast.SetChangeListener([&] { ++fastChanges; });
        literal.SetChangeListener([&] { ++literalChanges; });
        RecordingMeter fastMeter, literalMeter;
        RunScriptTool(GetParam(), fast, fastMeter);
        RunLiteralTool(GetParam(), literal, literalMeter);
        ASSERT_EQ(fast.Text(), literal.Text()) << text.toStdString();
        ASSERT_EQ(fastMeter.calls, literalMeter.calls) << text.toStdString();
        // The faster form notifies once for the whole result, exactly when the literal one did.
        ASSERT_EQ(fastChanges > 0, literalChanges > 0) << text.toStdString();
        ASSERT_LE(fastChanges, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTool, FasterForm,
                         testing::Values(ScriptTool::Reverse, ScriptTool::InsertPut,
                                         ScriptTool::InsertMove, ScriptTool::InsertMoveSneak,
                                         ScriptTool::DeletePut, ScriptTool::DeleteMove,
                                         ScriptTool::DeleteSneak, ScriptTool::DeleteMoveSneak,
                                         ScriptTool::DeleteDoubleSpacing, ScriptTool::PutToMove,
                                         ScriptTool::MoveToPut, ScriptTool::Fast,
                                         ScriptTool::RealyFast, ScriptTool::ExtremelyFast),
                         [](const auto& info) {
                             std::string name = ToolName(info.param).toStdString();
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
