// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReverseBytes.h"

#include "document/ScriptFile.h"
#include "tools/ToolStep.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const QString Target = QStringLiteral("/scripts/out.vlk");

// What reading the file, Reverse Script and writing it give, the whole way through the text.
QByteArray TheWholeWay(const QByteArray& bytes) {
    ScriptFile file = ScriptFileFromBytes(bytes, QStringLiteral("/scripts/in.vlk"));
    const QString header = SaveHeader(file.comment, Target);
    SilentMeter meter;
    RunToolStep(ScriptTool::Reverse, file.script, meter, header, false);
    return FileBytes(header, file.script, file.encoding);
}

TEST(ReversedFileBytes, AreTheBytesOfTheWholeWay) {
    const QList<QByteArray> lines = {"move n",
                                     "move sneak e",
                                     "put w",
                                     "move go up",
                                     "",
                                     "sneak s",
                                     "look",
                                     "move sw",
                                     "Move n",
                                     "move n ",
                                     "zoë \xe2\x80\xa8",
                                     "move sneak down",
                                     "\t"};
    const QList<QByteArray> breaks = {"\r\n", "\n", "\r"};
    std::mt19937 random(5);
    int fast = 0;
    for (int run = 0; run < 2000; ++run) {
        QByteArray bytes = run % 7 == 0 ? "" : "#the header";
        const int count = int(random() % 12);
        for (int k = 0; k < count; ++k) {
            if (k > 0 || !bytes.isEmpty())
                bytes += breaks[qsizetype(random() % breaks.size())];
            bytes += lines[qsizetype(random() % lines.size())];
        }
        if (random() % 2)
            bytes += breaks[qsizetype(random() % breaks.size())];
        const std::optional<QByteArray> reversed = ReversedFileBytes(bytes);
        if (!reversed)
            continue;
        ++fast;
        ASSERT_EQ(*reversed, TheWholeWay(bytes)) << bytes.toStdString();
    }
    EXPECT_GT(fast, 1000); // the common files take the short way
}

TEST(ReversedFileBytes, LeaveEveryOtherFileToTheWholeWay) {
    for (const QByteArray& other :
         {QByteArray("\xEF\xBB\xBF#c\r\nmove n"), QByteArray("\xFF\xFE#\0c\0", 6),
          QByteArray("#c\r\nmove \xe9"), QByteArray("#c\r\nmove\0n", 11),
          QByteArray("move n\r\nput w"), QByteArray("#\r\nmove n"), QByteArray("#c\r\n"),
          QByteArray("#c")})
        EXPECT_FALSE(ReversedFileBytes(other)) << other.toStdString();
}

} // namespace
