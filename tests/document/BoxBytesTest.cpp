// SPDX-License-Identifier: GPL-3.0-or-later
// A script file read straight into the script box gives what reading it as a script and encoding
// that for the box gives, byte for byte, in every form a file comes in.
#include "document/ScriptFile.h"

#include "FailureOf.h"
#include "TempFolder.h"
#include "document/Utf8Script.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

struct Read {
    QString failure;
    QString comment;
    TextEncoding encoding = TextEncoding::Utf8;
    int headerLines = 0;
    QByteArray box;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) {
    *out << "failure '" << read.failure.toStdString() << "' comment '" << read.comment.toStdString()
         << "' encoding " << int(read.encoding) << " header " << read.headerLines << " box "
         << testing::PrintToString(read.box.toStdString());
}

Read AsScript(const QString& path, qsizetype capacity) {
    Read read;
    read.failure = FailureOf([&] {
        const ScriptFile file = ReadScriptFile(path, capacity);
        read.comment = file.comment;
        read.encoding = file.encoding;
        read.headerLines = file.headerLines;
        EncodeUtf8Script(file.script, [&](QByteArrayView bytes) { read.box += bytes; });
    });
    if (!read.failure.isEmpty())
        return Read{read.failure, {}, {}, 0, {}};
    return read;
}

// A line may be as long as the text here: the box's own limit on a line is weighed on its own.
Read IntoTheBox(const QString& path, qsizetype capacity) {
    Read read;
    read.failure = FailureOf([&] {
        const ScriptFileHead head = ReadScriptFileForBox(
            path, [&](QByteArrayView bytes) { read.box += bytes; }, capacity, capacity);
        read.comment = head.comment;
        read.encoding = head.encoding;
        read.headerLines = head.headerLines;
    });
    if (!read.failure.isEmpty())
        return Read{read.failure, {}, {}, 0, {}};
    return read;
}

class AFile : public testing::TestWithParam<QByteArray> {};

TEST_P(AFile, ReadIntoTheBoxIsReadAsAScriptAndEncoded) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, GetParam());
    EXPECT_EQ(IntoTheBox(path, MemoCapacity), AsScript(path, MemoCapacity));
}

INSTANTIATE_TEST_SUITE_P(
    BoxBytes, AFile,
    testing::Values(QByteArray(), QByteArray("#"), QByteArray("#c"), QByteArray("#c\r\n"),
                    QByteArray("\r\nmove n"), QByteArray("\nmove n\n"), QByteArray("move n"),
                    QByteArray("move n\r\nput w"), QByteArray("#c\rmove n\r\rput w\r"),
                    QByteArray("#c\r\n\r\n\n\r"), QByteArray("#h\xc3\xa9\r\nmove \xc3\xa9"),
                    QByteArray("#h\r\nmove \xe9\r\n"), QByteArray("\xef\xbb\xbf#c\r\nmove n"),
                    QByteArray("\xef\xbb\xbf#c\r\nmove \xe9"), QByteArray("\xef\xbb\xbfmove n"),
                    QByteArray("#c\r\n\xf0\x9f\x98\x80 up"), QByteArray("#c\r\n\xef\xbb\xbfx"),
                    QByteArray("#\xef\xbb\xbf#c"), QByteArray("#c\r\nmove\0n", 10),
                    QByteArray("\xff\xfe#\0c\0\r\0\n\0x\0", 12),
                    QByteArray("\xfe\xff\0#\0c\0\n\0x", 10), QByteArray("\xff\xfe#")));

// Random files of many pieces, some of them not UTF-8 half way, and a capacity they reach.
TEST(BoxBytes, ReadIntoTheBoxIsReadAsAScriptAndEncodedForRandomFiles) {
    static const char* const parts[] = {
        "move n",           "#", "\r\n", "\r", "\n", "put w", "\xc3\xa9", "\xe9", "\xef\xbb\xbf",
        "\xf0\x9f\x98\x80", " ", "look"};
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    std::mt19937 random(3);
    for (int run = 0; run < 60; ++run) {
        QByteArray bytes;
        const int count = int(random() % (run % 6 == 0 ? 200'000 : 40));
        for (int k = 0; k < count; ++k) {
            // Now and then a byte that is no UTF-8, in a long file far into it.
            const bool late = k > count / 2 || count < 100;
            const size_t part = random() % (late && random() % 50 == 0 ? std::size(parts) : 7);
            bytes += parts[part];
        }
        WriteBytes(path, bytes);
        const qsizetype capacity = run % 5 == 0 ? qsizetype(bytes.size() * 3 / 4) : MemoCapacity;
        ASSERT_EQ(IntoTheBox(path, capacity), AsScript(path, capacity)) << "run " << run;
    }
}

// UTF-16 files of many pieces, in either order of bytes, now and then not whole UTF-16 (half a
// character, an odd byte) or holding a NUL, which then read as other bytes or fail.
TEST(BoxBytes, ReadIntoTheBoxIsReadAsAScriptAndEncodedForUtf16Files) {
    static const char16_t* const parts[] = {u"move n", u"#",      u"\r\n",       u"\r",     u"\n",
                                            u"put w",  u"\u00e9", u"\U0001F600", u"\uFEFF", u" "};
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    std::mt19937 random(13);
    for (int run = 0; run < 40; ++run) {
        QString text;
        const int count = int(random() % (run % 4 == 0 ? 120'000 : 30));
        // The long files mostly pairs of surrogates, so that the pieces they are read in part
        // some of them.
        for (int k = 0; k < count; ++k)
            text += QString::fromUtf16(
                run % 4 == 0 && k % 8 != 0 ? u"\U0001F600" : parts[random() % std::size(parts)]);
        switch (random() % 8) {
        case 0:
            text.insert(qsizetype(random() % (text.size() + 1)), QChar(0xD83D));
            break;
        case 1:
            text.insert(qsizetype(random() % (text.size() + 1)), QChar(0));
            break;
        }
        const bool little = random() % 2;
        QByteArray bytes = little ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
        for (const QChar c : text) {
            const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
            bytes.append(little ? low : high).append(little ? high : low);
        }
        if (random() % 8 == 0)
            bytes += 'x';
        WriteBytes(path, bytes);
        const qsizetype capacity = run % 5 == 0 ? text.size() * 3 / 4 : MemoCapacity;
        ASSERT_EQ(IntoTheBox(path, capacity), AsScript(path, capacity)) << "run " << run;
    }
}

// UTF-16 is read a quarter mebibyte at a time: a pair of surrogates across that boundary is one
// character.
TEST(BoxBytes, ReadsAPairOfSurrogatesAcrossThePiecesOfAFile) {
    QString text = QStringLiteral("#c\r\n");
    text += QString(131'071 - text.size(), QLatin1Char('a'));
    text += QString::fromUtf16(u"\U0001F600\r\nmove n");
    QByteArray bytes("\xff\xfe");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    ASSERT_EQ(bytes.mid(2 + 131'071 * 2, 2), QByteArray("\x3d\xd8"));
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, bytes);
    const Read read = IntoTheBox(path, MemoCapacity);
    EXPECT_EQ(read, AsScript(path, MemoCapacity));
    EXPECT_EQ(read.encoding, TextEncoding::Utf16LE);
}

// A named pipe of the file system is POSIX's.
#ifndef _WIN32
// A pipe is read once, to its end, as Open reads one.
TEST(BoxBytes, ReadsAPipeOnceAsOpenReadsOne) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("pipe.vlk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QByteArray bytes("#piped\r\nmove n\r\nput \xe9");
    std::thread writer([&] { WriteBytes(path, bytes); });
    const Read read = IntoTheBox(path, MemoCapacity);
    writer.join();
    EXPECT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_EQ(read.comment, QStringLiteral("piped"));
    EXPECT_EQ(read.encoding, TextEncoding::Latin1);
    EXPECT_EQ(read.box, QByteArray("move n\nput \xc3\xa9"));
}
#endif

// The box takes a file up to the capacity a script takes, and not a unit more.
TEST(BoxBytes, TakesAFileUpToTheCapacityOfAScript) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    for (const QByteArray& bytes :
         {QByteArray("#c\r\nmove n\r\nput w\n\rlook"),
          QByteArray("move \xc3\xa9\r\n\xf0\x9f\x98\x80"),
          QByteArray("#c\r\nmove \xe9\r\n\xe9\xe9"), QByteArray("\xef\xbb\xbf#\r\n\r\r\n")}) {
        WriteBytes(path, bytes);
        qsizetype low = 0, high = 1000;
        while (low < high) {
            const qsizetype middle = (low + high) / 2;
            if (AsScript(path, middle).failure.isEmpty())
                high = middle;
            else
                low = middle + 1;
        }
        EXPECT_TRUE(IntoTheBox(path, low).failure.isEmpty()) << bytes.toStdString();
        EXPECT_FALSE(IntoTheBox(path, low - 1).failure.isEmpty()) << bytes.toStdString();
    }
}

// Bytes found not to be UTF-8 only far into them are weighed as the Latin-1 they are before the
// box is given any: more than it holds leaves it as it was.
TEST(BoxBytes, ALatin1FileTooLargeGivesTheBoxNothing) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    // Each line one character as UTF-8, two as Latin-1: 1,800,004 units, or 2,400,005.
    WriteBytes(path, "#c\r\n" + QByteArray("\xc3\xa9\r\n").repeated(600'000) + "\xff");
    constexpr qsizetype Capacity = 2'000'000;
    QByteArray box;
    const QString failure = FailureOf([&] {
        ReadScriptFileForBox(
            path, [&](QByteArrayView bytes) { box += bytes; }, Capacity, Capacity);
    });
    EXPECT_EQ(failure, QStringLiteral("Text exceeds memo capacity"));
    EXPECT_EQ(box.size(), 0);
}

} // namespace
