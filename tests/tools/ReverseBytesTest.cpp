// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReverseBytes.h"

#include "TempFolder.h"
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

// Read backwards a few bytes at a time, so that lines and CR LF breaks straddle the pieces and
// lines outgrow them, the file written gives the same bytes; a file the bytes are not enough for
// writes nothing, however far into it that shows.
TEST(WriteReversedFile, WritesTheReversedBytesPieceByPiece) {
    const QList<QByteArray> lines = {"move n",
                                     "put w",
                                     "",
                                     "move sneak down",
                                     "zoë",
                                     "look",
                                     "a line longer than the pieces it is read in, by far"};
    const QList<QByteArray> breaks = {"\r\n", "\n", "\r"};
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    const QString out = folder.Path(QStringLiteral("out.vlk"));
    std::mt19937 random(9);
    for (int run = 0; run < 600; ++run) {
        QByteArray bytes = run % 9 == 0 ? "" : "#the header";
        const int count = int(random() % 60);
        for (int k = 0; k < count; ++k) {
            if (k > 0 || !bytes.isEmpty())
                bytes += breaks[qsizetype(random() % breaks.size())];
            bytes += lines[qsizetype(random() % lines.size())];
        }
        if (random() % 2)
            bytes += breaks[qsizetype(random() % breaks.size())];
        // Now and then a byte no UTF-8 file holds, anywhere.
        if (random() % 10 == 0 && !bytes.isEmpty())
            bytes.insert(qsizetype(random() % bytes.size()), random() % 2 ? "\xe9" : "\0");
        WriteBytes(in, bytes);
        WriteBytes(out, "untouched");
        const qsizetype piece = qsizetype(8 << (random() % 5));
        const std::optional<QByteArray> reversed = ReversedFileBytes(bytes);
        ASSERT_EQ(WriteReversedFile(in, out, piece), reversed.has_value())
            << bytes.toStdString() << " in pieces of " << piece;
        ASSERT_EQ(ReadBytes(out), reversed.value_or("untouched")) << bytes.toStdString();
    }
}

} // namespace
