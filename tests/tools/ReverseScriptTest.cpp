#include "tools/ReverseScript.h"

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
    for (const DirectionPair& row : MoveSwaps) {
        lines << row.line;
        expected.prepend(row.replacement);
    }
    for (const DirectionPair& row : SneakSwaps) {
        lines << row.line;
        expected.prepend(row.replacement);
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
