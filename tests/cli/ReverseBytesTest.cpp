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

// A file of up to `most` lines of `lines`, with a header most of the time, every kind of break,
// and a break at the end or none.
QByteArray RandomFile(std::mt19937& random, const QList<QByteArray>& lines, int most) {
    static const QList<QByteArray> breaks = {"\r\n", "\n", "\r"};
    QByteArray bytes = random() % 8 == 0 ? "" : "#the header";
    const int count = int(random() % unsigned(most + 1));
    for (int k = 0; k < count; ++k) {
        if (k > 0 || !bytes.isEmpty())
            bytes += breaks[qsizetype(random() % breaks.size())];
        bytes += lines[qsizetype(random() % lines.size())];
    }
    if (random() % 2)
        bytes += breaks[qsizetype(random() % breaks.size())];
    return bytes;
}

// Read backwards a few bytes at a time, so that lines and CR LF breaks straddle the pieces and
// lines outgrow them, the bytes given are those of the whole way; a byte no UTF-8 file holds,
// however far into the file, leaves the file to the whole way, and Check says so beforehand.
TEST(ReversedFile, GivesTheBytesOfTheWholeWayPieceByPiece) {
    const QList<QByteArray> lines = {"move n",
                                     "move sneak e",
                                     "put w",
                                     "move go up",
                                     "",
                                     "sneak s",
                                     "look",
                                     "Move n",
                                     "move n ",
                                     "zoë \xe2\x80\xa8",
                                     "move sneak down",
                                     "\t",
                                     "a line longer than the pieces it is read in, by far"};
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    std::mt19937 random(9);
    int fast = 0;
    for (int run = 0; run < 2000; ++run) {
        QByteArray bytes = RandomFile(random, lines, 60);
        const bool spoilt = random() % 10 == 0 && !bytes.isEmpty();
        if (spoilt)
            bytes.insert(qsizetype(random() % bytes.size()),
                         random() % 2 ? QByteArray("\xe9") : QByteArray(1, '\0'));
        WriteBytes(in, bytes);
        const ReversedFile reversed(in, qsizetype(8 << (random() % 5)));
        QByteArray given;
        const bool whole = reversed.Write([&given](QByteArrayView piece) { given += piece; });
        ASSERT_EQ(reversed.Check(), whole) << bytes.toStdString();
        if (!whole) {
            ASSERT_TRUE(!reversed.Fits() || spoilt) << bytes.toStdString();
            continue;
        }
        ++fast;
        ASSERT_FALSE(spoilt) << bytes.toStdString();
        ASSERT_EQ(given, TheWholeWay(bytes)) << bytes.toStdString();
    }
    EXPECT_GT(fast, 1000); // the common files take the short way
}

TEST(ReversedFile, LeavesEveryOtherFileToTheWholeWay) {
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    for (const QByteArray& other :
         {QByteArray("\xEF\xBB\xBF#c\r\nmove n"), QByteArray("\xFF\xFE#\0c\0", 6),
          QByteArray("#c\r\nmove \xe9"), QByteArray("#c\r\nmove\0n", 11),
          QByteArray("#c \xe9\r\nmove n"), QByteArray("move n\r\nput w"), QByteArray("#\r\nmove n"),
          QByteArray("#c\r\n"), QByteArray("#c"), QByteArray()}) {
        WriteBytes(in, other);
        EXPECT_FALSE(ReversedFile(in).Check()) << other.toStdString();
    }
    EXPECT_FALSE(ReversedFile(folder.Path(QStringLiteral("none.vlk"))).Fits());
    EXPECT_FALSE(ReversedFile(folder.Folder()).Fits());
}

} // namespace
