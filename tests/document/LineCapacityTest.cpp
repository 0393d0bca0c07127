// SPDX-License-Identifier: GPL-3.0-or-later
// A file read for the script box whose script has a line longer than a line may be is refused
// before the box is given a byte, in every form a file comes in; a line just as long opens.
#include "document/ScriptFile.h"

#include "FailureOf.h"
#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

constexpr qsizetype Capacity = 8;

QString Refusal(int line) {
    return QStringLiteral("Line %1 is longer than the 8 characters a line can hold").arg(line);
}

QByteArray Utf16Le(const QString& text) {
    QByteArray bytes("\xff\xfe");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

struct Case {
    const char* what;
    QByteArray bytes;
    int refusedLine; // 0: it opens
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class ALongLine : public testing::TestWithParam<Case> {};

TEST_P(ALongLine, IsRefusedBeforeTheBoxIsGivenAByte) {
    const Case& c = GetParam();
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, c.bytes);
    QByteArray box;
    const QString failure = FailureOf([&] {
        ReadScriptFileForBox(
            path, [&](QByteArrayView bytes) { box += bytes; }, MemoCapacity, Capacity);
    });
    if (c.refusedLine == 0) {
        EXPECT_EQ(failure, QString());
        EXPECT_FALSE(box.isEmpty());
    } else {
        EXPECT_EQ(failure, Refusal(c.refusedLine));
        EXPECT_EQ(box, QByteArray());
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineCapacity, ALongLine,
    testing::Values(
        Case{"as long as a line may be", "#c\r\nmove n\r\n12345678", 0},
        Case{"a character longer", "#c\r\nmove n\r\n123456789", 3},
        Case{"the header is the comment box's", "#a header longer than eight\r\nmove n", 0},
        Case{"no header: the first line is the script's", "123456789\r\nmove n", 1},
        Case{"an empty first line is the header", "\r\nmove n\r\n123456789", 3},
        Case{"lone CRs and LFs break lines", "#c\rmove n\n12345678\r\n\r123456789\n", 5},
        Case{"a CR LF is no character", "#c\r\n12345678\r\n12345678\r\n", 0},
        Case{"a character of two bytes is one", "#c\r\n" + QByteArray("\xc3\xa9").repeated(8), 0},
        Case{"a character beyond U+FFFF is two",
             "#c\r\n" + QByteArray("\xf0\x9f\x98\x80").repeated(4) + "x", 2},
        Case{"the UTF-8 mark is no character", QByteArray("\xef\xbb\xbf") + "12345678", 0},
        Case{"Latin-1: a byte is a character", "#c\r\n\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9", 2},
        // Read as UTF-8 the last line but one holds five characters, as the Latin-1 the bytes
        // prove to be ten; the lines before it are more than the box is given at a time.
        Case{"Latin-1 found after the line",
             "#c\r\n" + QByteArray("move n\r\n").repeated(200'000) +
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\r\n\xff",
             200'002},
        Case{"UTF-16", Utf16Le(QStringLiteral("#c\r\nmove n\r\n123456789")), 3},
        Case{"UTF-16 as long as a line may be", Utf16Le(QStringLiteral("#c\r\n12345678")), 0}));

// A named pipe of the file system is POSIX's.
#ifndef _WIN32
// A pipe, read whole before the box is given any of it, is weighed the same.
TEST(LineCapacity, APipesLongLineIsRefused) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("pipe.vlk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::thread writer([&] { WriteBytes(path, "#piped\r\nmove n\r\n123456789"); });
    QByteArray box;
    const QString failure = FailureOf([&] {
        ReadScriptFileForBox(
            path, [&](QByteArrayView bytes) { box += bytes; }, MemoCapacity, Capacity);
    });
    writer.join();
    EXPECT_EQ(failure, Refusal(3));
    EXPECT_EQ(box, QByteArray());
}
#endif

// The script as a tool leaves it is weighed line by line, numbered from the first given.
TEST(LineCapacity, CheckLineLengthsNamesTheFirstLongLine) {
    const ScriptText script(QStringLiteral("move n\r\n12345678\r\n123456789\r\n1234567890"));
    EXPECT_EQ(FailureOf([&] { CheckLineLengths(script, 1, Capacity); }), Refusal(3));
    EXPECT_EQ(FailureOf([&] { CheckLineLengths(script, 2, Capacity); }), Refusal(4));
    EXPECT_EQ(FailureOf([&] { CheckLineLengths(script, 1, 10); }), QString());
}

} // namespace
