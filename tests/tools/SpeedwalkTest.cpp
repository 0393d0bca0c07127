// SPDX-License-Identifier: GPL-3.0-or-later
// The clients' own examples, each read as the client's manual reads it and written back as the
// manual prints it; the strings each refuses; and random walks taken there and back.
#include "tools/Speedwalk.h"

#include "FailureOf.h"
#include "document/Grammar.h"
#include "platform/Failure.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QStringList Lines(const char* semicolonList) {
    QStringList lines;
    for (const QString& step : QString::fromUtf8(semicolonList).split(u';')) {
        const int row = RowOfLine(("move " + step).toStdString());
        lines << (row >= 0 ? QString::fromLatin1(Commands[row].line) : step);
    }
    return lines;
}

// The way back as the client makes it: the lines in reverse order, a compass row turned round,
// a line of the pairs swapped with its other half.
QStringList WayBack(const SpeedwalkLines& read) {
    QStringList back;
    for (auto line = read.lines.crbegin(); line != read.lines.crend(); ++line) {
        const int row = RowOfLine(line->toStdString());
        QString turned = row >= 0 ? QString::fromLatin1(Commands[row].back) : *line;
        for (const WayBackPair& pair : read.pairs)
            if (pair.forward == *line)
                turned = pair.back;
        back << turned;
    }
    return back;
}

struct ReadCase {
    const char* name;
    SpeedwalkDialect dialect;
    const char* speedwalk;
    const char* lines; // the steps, ';' between them, "move " left out of the grammar's lines
    const char* written;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class SpeedwalkReads : public testing::TestWithParam<ReadCase> {};

TEST_P(SpeedwalkReads, AsTheManualReadsItAndWritesItBack) {
    const ReadCase& c = GetParam();
    const SpeedwalkLines read = ReadSpeedwalk(c.dialect, QString::fromUtf8(c.speedwalk));
    EXPECT_EQ(read.lines, Lines(c.lines));
    const WrittenSpeedwalk written = WriteSpeedwalk(c.dialect, read.lines, read.pairs);
    EXPECT_EQ(written.text, QString::fromUtf8(c.written));
    EXPECT_TRUE(written.unheld.empty());
}

using D = SpeedwalkDialect;
INSTANTIATE_TEST_SUITE_P(
    Manuals, SpeedwalkReads,
    testing::Values(
        ReadCase{"MushclientLockWest", D::Mushclient, "4n 3e s u w d LW",
                 "n;n;n;n;e;e;e;s;up;w;down;lock west", "4N 3E S U W D LW"},
        ReadCase{"MushclientNoSpaces", D::Mushclient, "#4n3esuwdLW(ne/sw)",
                 "n;n;n;n;e;e;e;s;up;w;down;lock west;ne", "4N 3E S U W D LW (ne/sw)"},
        ReadCase{"MushclientSpecials", D::Mushclient,
                 "4N 3W (ne/sw) (say open sesame/kick door) 5U F {a comment} 4(se/nw) LW",
                 "n;n;n;n;w;w;w;ne;say open sesame;up;up;up;up;up;look;se;se;se;se;lock west",
                 "4N 3W (ne/sw) (say open sesame/kick door) 5U F 4(se/nw) LW"},
        ReadCase{"MushclientInOut", D::Mushclient, "4n (se/nw)(in/out)", "n;n;n;n;se;in",
                 "4N (se/nw) (in/out)"},
        ReadCase{"TintinFirst", D::Tintin1, "2s5w3s3w2nw", "s;s;w;w;w;w;w;s;s;s;w;w;w;n;n;w",
                 "2s5w3s3w2nw"},
        ReadCase{"TintinCounted", D::Tintin, "3n1e2nw", "n;n;n;e;nw;nw", "3n1e2nw"},
        ReadCase{"TintinCountedBareLetters", D::Tintin, "nw2u", "n;w;up;up", "1n1w2u"},
        ReadCase{"TintinPath", D::TintinPath, "n;n;north;open door;ne;u;\r\n",
                 "n;n;n;open door;ne;up", "n;n;n;open door;ne;u"},
        ReadCase{"Mudlet", D::Mudlet, "2ne,3e,2n,e", "ne;ne;e;e;e;n;n;e", "2ne,3e,2n,e"},
        ReadCase{"MudletInOut", D::Mudlet, "in, 2sw,out", "in;sw;sw;out", "in,2sw,out"},
        ReadCase{"Zmud", D::Zmud, ".3n2e", "n;n;n;e;e", ".3n2e"},
        ReadCase{"ZmudCommands", D::Zmud, ".n1e(open door)ne2u", "n;e;open door;ne;up;up",
                 ".n1e(open door)ne2u"},
        ReadCase{"Axmud", D::Axmud, ".3nw2e", "n;n;n;w;e;e", ".3nw2e"},
        ReadCase{"AxmudLetters", D::Axmud, ".3ne2s", "n;n;n;e;s;s", ".3ne2s"},
        ReadCase{"AxmudDiagonalsAndDoors", D::Axmud, ".tyhglOwCs",
                 "nw;ne;se;sw;look;open west door;close south door", ".tyhglOwCs"},
        ReadCase{"KildClient", D::Kildclient, "3n2e4n2e{ne}e{open door}3n",
                 "n;n;n;e;e;n;n;n;n;e;e;ne;e;open door;n;n;n", "3n2e4n2e{ne}e{open door}3n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BackCase {
    const char* name;
    SpeedwalkDialect dialect;
    const char* speedwalk;
    const char* back;
};
void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class SpeedwalkWaysBack : public testing::TestWithParam<BackCase> {};

TEST_P(SpeedwalkWaysBack, AsTheManualPrintsTheReverse) {
    const BackCase& c = GetParam();
    const SpeedwalkLines read = ReadSpeedwalk(c.dialect, QString::fromUtf8(c.speedwalk));
    EXPECT_EQ(WriteSpeedwalk(c.dialect, WayBack(read), read.pairs).text, QString::fromUtf8(c.back));
}

INSTANTIATE_TEST_SUITE_P(Manuals, SpeedwalkWaysBack,
                         testing::Values(BackCase{"MushclientLockWest", D::Mushclient,
                                                  "4n 3e s u w d LW", "LE U E D N 3W 4S"},
                                         BackCase{"MushclientSpecials", D::Mushclient,
                                                  "4n (se/nw)(in/out)", "(out/in) (nw/se) 4S"},
                                         // Read as a number, not as characters: "19n" is not "91s".
                                         BackCase{"MudletCount", D::Mudlet, "19n", "19s"},
                                         BackCase{"AxmudDoorGoesWithItsStep", D::Axmud, ".Oww",
                                                  ".eOe"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Speedwalk, MudletReadsNineteenNorthAsNineteenSteps) {
    const SpeedwalkLines read = ReadSpeedwalk(D::Mudlet, QStringLiteral("19n"));
    EXPECT_EQ(WayBack(read), QStringList(19, QStringLiteral("move s")));
}

struct RefusedCase {
    const char* name;
    SpeedwalkDialect dialect;
    const char* speedwalk;
    int column;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class SpeedwalkRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(SpeedwalkRefuses, WithTheColumnAndTheReason) {
    const RefusedCase& c = GetParam();
    try {
        ReadSpeedwalk(c.dialect, QString::fromUtf8(c.speedwalk));
        ADD_FAILURE() << "read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Message(),
                  QStringLiteral("The speedwalk cannot be read at column %1").arg(c.column));
        EXPECT_FALSE(failure.Reason().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SpeedwalkRefuses,
    testing::Values(RefusedCase{"MushclientCountOver99", D::Mushclient, "3e 100n", 4},
                    RefusedCase{"MushclientCountZero", D::Mushclient, "0n", 1},
                    RefusedCase{"MushclientUnknownLetter", D::Mushclient, "4n x", 4},
                    RefusedCase{"MushclientDoorWithoutWay", D::Mushclient, "2n L", 4},
                    RefusedCase{"MushclientOpenBracket", D::Mushclient, "n (say hi", 3},
                    RefusedCase{"MushclientEmptyBrackets", D::Mushclient, "n ()", 3},
                    RefusedCase{"MushclientOnlyAComment", D::Mushclient, " {nothing} ", 1},
                    RefusedCase{"MushclientCountAtTheEnd", D::Mushclient, "n 4", 3},
                    RefusedCase{"TintinFirstHasNoLetterX", D::Tintin1, "2s5x", 4},
                    RefusedCase{"TintinUpperCase", D::Tintin, "3N", 2},
                    RefusedCase{"TintinPathEmptyCommand", D::TintinPath, "n;;e", 3},
                    RefusedCase{"TintinPathEmpty", D::TintinPath, " ;\n", 1},
                    RefusedCase{"TintinPathLeadingEmpty", D::TintinPath, ";n", 1},
                    RefusedCase{"MudletParsesToNothing", D::Mudlet, "", 1},
                    RefusedCase{"MudletEmptyItem", D::Mudlet, "2n,,e", 4},
                    RefusedCase{"MudletTrailingComma", D::Mudlet, "2n,", 4},
                    RefusedCase{"MudletNoCustomCommands", D::Mudlet, "2n,(open door)", 4},
                    RefusedCase{"ZmudWithoutFullStop", D::Zmud, "3n2e", 1},
                    RefusedCase{"AxmudZeroCount", D::Axmud, "n0we", 2},
                    RefusedCase{"AxmudModifierWithoutWay", D::Axmud, ".O", 2},
                    RefusedCase{"KildClientOpenBrace", D::Kildclient, "3n{open door", 3},
                    RefusedCase{"KildClientBreakInBraces", D::Kildclient, "n{open\ndoor}", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Speedwalk, ListsTheLinesADialectCannotHold) {
    const QStringList lines = {QStringLiteral("move n"), QStringLiteral("move nw"),
                               QStringLiteral("open door"), QStringLiteral("move n")};
    const WrittenSpeedwalk first = WriteSpeedwalk(D::Tintin1, lines);
    EXPECT_EQ(first.text, QStringLiteral("2n"));
    EXPECT_EQ(first.unheld, (std::vector<int>{1, 2}));
    const WrittenSpeedwalk mudlet = WriteSpeedwalk(D::Mudlet, lines);
    EXPECT_EQ(mudlet.text, QStringLiteral("n,nw,n"));
    EXPECT_EQ(mudlet.unheld, std::vector<int>{2});
    EXPECT_EQ(WriteSpeedwalk(D::Kildclient, lines).text, QStringLiteral("n{nw}{open door}n"));
    // A line that would close its brackets early, or end the client's line, is not written.
    const QStringList odd = {QStringLiteral("say (hi)"), QString(), QStringLiteral("a;b")};
    EXPECT_EQ(WriteSpeedwalk(D::Zmud, odd).unheld, (std::vector<int>{0, 1}));
    EXPECT_EQ(WriteSpeedwalk(D::TintinPath, odd).unheld, (std::vector<int>{1, 2}));
    EXPECT_EQ(WriteSpeedwalk(D::Zmud, odd).text, QStringLiteral(".(a;b)"));
    EXPECT_EQ(WriteSpeedwalk(D::Axmud, odd).text, QString());
}

TEST(Speedwalk, SplitsACountTheDialectForbids) {
    const QStringList lines(150, QStringLiteral("move n"));
    EXPECT_EQ(WriteSpeedwalk(D::Mushclient, lines).text, QStringLiteral("99N 51N"));
    EXPECT_EQ(ReadSpeedwalk(D::Mushclient, QStringLiteral("99N 51N")).lines, lines);
}

// A random walk of what every dialect may hold, read back from what each writes.
QStringList RandomWalk(QRandomGenerator& random) {
    static const QStringList pieces = {
        QStringLiteral("move n"),       QStringLiteral("move s"),
        QStringLiteral("move e"),       QStringLiteral("move w"),
        QStringLiteral("move ne"),      QStringLiteral("move nw"),
        QStringLiteral("move se"),      QStringLiteral("move sw"),
        QStringLiteral("move up"),      QStringLiteral("move down"),
        QStringLiteral("look"),         QStringLiteral("open door"),
        QStringLiteral("in"),           QStringLiteral("out"),
        QStringLiteral("lock west"),    QStringLiteral("open east door"),
        QStringLiteral("move sneak n"), QStringLiteral("move go up")};
    QStringList walk;
    const int length = 1 + int(random.bounded(40));
    while (walk.size() < length) {
        const QString piece = pieces[random.bounded(int(pieces.size()))];
        const int repeat = random.bounded(4) == 0 ? 1 + int(random.bounded(120)) : 1;
        for (int k = 0; k < repeat; ++k)
            walk << piece;
    }
    return walk;
}

TEST(Speedwalk, EveryDialectReadsBackWhatItWrites) {
    QRandomGenerator random(47);
    for (int round = 0; round < 300; ++round) {
        const QStringList walk = RandomWalk(random);
        for (const SpeedwalkNotation& notation : SpeedwalkNotations) {
            SCOPED_TRACE(notation.name);
            const WrittenSpeedwalk written = WriteSpeedwalk(notation.dialect, walk);
            QStringList held;
            for (int k = 0; k < int(walk.size()); ++k)
                if (std::find(written.unheld.begin(), written.unheld.end(), k) ==
                    written.unheld.end())
                    held << walk[k];
            if (held.isEmpty())
                continue;
            const SpeedwalkLines read = ReadSpeedwalk(notation.dialect, written.text);
            ASSERT_EQ(read.lines, held) << written.text.toStdString();
            // And once more: the lines read give the same speedwalk.
            EXPECT_EQ(WriteSpeedwalk(notation.dialect, read.lines, read.pairs).text, written.text);
        }
    }
}

TEST(Speedwalk, EveryDialectHasAName) {
    for (const SpeedwalkNotation& notation : SpeedwalkNotations)
        EXPECT_EQ(DialectNamed(QLatin1String(notation.name)), notation.dialect);
    EXPECT_EQ(DialectNamed(QStringLiteral("tinyfugue")), std::nullopt);
    EXPECT_NO_THROW(ReadSpeedwalk(D::Tintin, QString::fromLatin1(NotationOf(D::Tintin).example)));
}

} // namespace
