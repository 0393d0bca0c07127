// SPDX-License-Identifier: GPL-3.0-or-later
// File names are bytes: every name, UTF-8 or not, comes back as the same bytes, and a file under
// such a name is read and written under exactly that name.
#include "platform/FileName.h"

#include "TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/FileRead.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Checks that a file name taken as raw bytes survives being turned into a QString and back, first
// over a table of names and then with real files. A table row pairs the bytes with the text to
// show, where U+FFFD stands for bytes that are not valid UTF-8. That text has lost the byte, so it
// is kept apart from the decoded name, which is the one the save and read functions get.
struct NameCase {
    const char* what;
    QByteArray bytes;
    QString shown;
};

class FileNames : public testing::TestWithParam<NameCase> {};

TEST_P(FileNames, ComeBackAsTheSameBytes) {
    const NameCase& c = GetParam();
    const QString name = DecodeFileName(c.bytes);
    EXPECT_EQ(EncodeFileName(name), c.bytes);
    EXPECT_EQ(ShownFileName(name), c.shown);
    // The array holds no closing null pointer as a real argv would, so the count of 1 is the only
    // bound. It is a temporary that lives until the whole expression ends, which covers the call.
    EXPECT_EQ(ProgramArguments(1, std::array{c.bytes.constData()}.data()), QStringList{name});
}

// An invalid sequence shows one U+FFFD for each of its bytes, not one for the sequence: E2 82
// gives two, ED A0 80 gives three. The byte-order mark literal is split because an "a" right after
// \xBF would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNames,
    testing::Values(NameCase{"ascii", "tower.vlk", QStringLiteral("tower.vlk")},
                    NameCase{"utf-8", "zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x97\xBA.vlk",
                             QStringLiteral("zoë € \U0001F5FA.vlk")},
                    NameCase{"byte-order mark",
                             "\xEF\xBB\xBF"
                             "a\xFF\xEF\xBB\xBF",
                             QStringLiteral("\uFEFFa\uFFFD\uFEFF")},
                    NameCase{"character beyond U+FFFF", "\xF0\x9F\x82\xBA\xFF",
                             QStringLiteral("\U0001F0BA\uFFFD")},
                    NameCase{"latin-1 byte", "bad\xFF.vlk", QStringLiteral("bad\uFFFD.vlk")},
                    NameCase{"lone continuation", "a\x80z", QStringLiteral("a\uFFFDz")},
                    NameCase{"cut-off sequence", "a\xE2\x82", QStringLiteral("a\uFFFD\uFFFD")},
                    NameCase{"overlong slash", "\xC0\xAF", QStringLiteral("\uFFFD\uFFFD")},
                    NameCase{"encoded surrogate", "\xED\xA0\x80",
                             QStringLiteral("\uFFFD\uFFFD\uFFFD")},
                    NameCase{"beyond U+10FFFF", "\xF4\x90\x80\x80",
                             QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")}),
    [](const testing::TestParamInfo<NameCase>& info) {
        std::string name = info.param.what;
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so "utf-8"
        // becomes "utf_8". The cast is needed because isalnum is undefined for a negative char.
        for (char& c : name)
            if (!std::isalnum(uchar(c)))
                c = '_';
        return name;
    });

TEST(FileNamesOnDisk, AFileIsWrittenAndReadUnderItsOwnBytes) {
    TempFolder folder;
    const QString path = folder.Folder() + DecodeFileName("bad\xFF.vlk");
    WriteFileAtomically(path, "#x\r\n");
    // The second save meets a file already standing under the name, and must hit that same file.
    WriteFileAtomically(path, "#y\r\n");
    EXPECT_EQ(ReadWholeFile(path), QByteArray("#y\r\n"));
    // Built from bytes without DecodeFileName, so the check on disk does not lean on the code
    // under test.
    const QByteArray onDisk = QFile::encodeName(folder.Folder()) + "bad\xFF.vlk";
    EXPECT_EQ(::access(onDisk.constData(), F_OK), 0);
    // What a Qt dialog makes of the name finds the file again.
    EXPECT_EQ(RecoveredFileName(folder.Folder() + QStringLiteral("bad\uFFFD.vlk")), path);
    // No file matches this name, so it comes back unchanged, U+FFFD included.
    EXPECT_EQ(RecoveredFileName(folder.Folder() + QStringLiteral("new\uFFFD.vlk")),
              folder.Folder() + QStringLiteral("new\uFFFD.vlk"));
}

// Made absolute and cleaned, a name keeps its bytes, where QFileInfo would not.
TEST(FileNamesOnDisk, StayTheirBytesWhenMadeAbsolute) {
    // "a/.." cancels out by text alone; no folder "a" has been made here.
    const QString relative = DecodeFileName("a/../bad\xFF.vlk");
    const QByteArray here = QDir::currentPath().toUtf8();
    EXPECT_EQ(EncodeFileName(AbsoluteFileName(relative)), here + "/bad\xFF.vlk");
    EXPECT_EQ(EncodeFileName(FolderOfFileName(DecodeFileName("/x\xFE/y.vlk"))), "/x\xFE");
    // The root is its own folder: cutting at the last slash must not leave an empty string.
    EXPECT_EQ(FolderOfFileName(QStringLiteral("/y.vlk")), QStringLiteral("/"));
    // An empty name stays empty instead of turning into the current folder.
    EXPECT_EQ(AbsoluteFileName(QString()), QString());
}

} // namespace
