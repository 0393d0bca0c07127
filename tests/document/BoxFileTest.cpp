// SPDX-License-Identifier: GPL-3.0-or-later
// A file written from the script box's bytes holds what writing the script those bytes hold
// gives, byte for byte; where that way does not apply, nothing is written.
#include "document/BoxFile.h"

#include "TempFolder.h"
#include "document/ScriptFile.h"
#include "document/Utf8Script.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The box's bytes in pieces of at most `most`, as a window gives them.
BoxPieces PiecesOf(const QByteArray& box, qsizetype most) {
    return [box, most](qsizetype from, qsizetype length) {
        return box.mid(from, std::min(length, most));
    };
}

QByteArray Composed(const QString& header, const QByteArray& box, TextEncoding encoding) {
    TextEncoding used = encoding;
    return FileBytes(header, ScriptFromUtf8(box), used);
}

} // namespace

TEST(BoxFile, HoldsWhatTheScriptIsWrittenAs) {
    const char* const lines[] = {"move n",
                                 "",
                                 "open door",
                                 "\xC3\xA9t\xC3\xA9",
                                 "\xF0\x9F\x98\x80",
                                 "\xEF\xBB\xBF"
                                 "move s"};
    std::mt19937 random(11);
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("s.vlk"));
    for (int run = 0; run < 40; ++run) {
        QByteArray box;
        const int count = int(random() % (run % 10 == 0 ? 800'000 : 12));
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                box += '\n';
            box += lines[random() % std::size(lines)];
        }
        if (random() % 2 == 0)
            box += '\n';
        const QString header = run % 3 == 0 ? QString() : QStringLiteral("h\u00E9\U0001F600");
        for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8WithMark}) {
            ASSERT_TRUE(ComposeFileFromBox(header, box.size(),
                                           PiecesOf(box, qsizetype(1 + random() % 5'000'000)), path,
                                           encoding));
            EXPECT_EQ(ReadBytes(path), Composed(header, box, encoding)) << run;
        }
    }
}

TEST(BoxFile, LeavesTheFileAsItWasWhereItDoesNotApply) {
    struct Case {
        QString header;
        QByteArray box;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {QStringLiteral("h"), QByteArray("move n"), TextEncoding::Latin1},
        {QStringLiteral("h"), QByteArray("move n"), TextEncoding::Utf16LE},
        {QStringLiteral("h"), QByteArray("move n\r\nmove s"), TextEncoding::Utf8},
        {QStringLiteral("h"), QByteArray("move n\n\xFF"), TextEncoding::Utf8},
        {QString(QChar(0xD800)), QByteArray("move n"), TextEncoding::Utf8},
    };
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("s.vlk"));
    for (const Case& c : cases) {
        WriteBytes(path, "old");
        EXPECT_FALSE(
            ComposeFileFromBox(c.header, c.box.size(), PiecesOf(c.box, 2), path, c.encoding));
        EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    }
}
