// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ScriptFile.h"

#include "FailureOf.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>
#ifndef _WIN32
#include "FileFailures.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

struct ReadCase {
    const char* name;
    QByteArray bytes;
    const char* comment; // nullptr: the file's own name
    const char* script;
};

class ReadingAFile : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingAFile, SplitsOffTheHeaderLine) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("tower.vlk"));
    WriteBytes(path, GetParam().bytes);
    const ScriptFile file = ReadScriptFile(path);
    EXPECT_EQ(file.comment, GetParam().comment ? QString::fromUtf8(GetParam().comment)
                                               : QStringLiteral("tower.vlk"));
    EXPECT_EQ(file.script.Text(), QString::fromUtf8(GetParam().script));
}

INSTANTIATE_TEST_SUITE_P(
    ScriptFile, ReadingAFile,
    testing::Values(ReadCase{"empty_file", "", "", ""},
                    ReadCase{"empty_first_line", "\r\nmove n", "", "move n"},
                    ReadCase{"hash_alone", "#\r\nmove n\r\n", "", "move n\r\n"},
                    ReadCase{"comment", "#way up\r\nmove n\r\nput w", "way up", "move n\r\nput w"},
                    ReadCase{"no_header_keeps_first_line", "move n\r\nmove s", nullptr,
                             "move n\r\nmove s"},
                    ReadCase{"command_taken_as_header", "#x\r\n#move n\r\n", "x", "#move n\r\n"},
                    ReadCase{"lf_only", "#c\nmove n\nmove s\n", "c", "move n\r\nmove s\r\n"},
                    ReadCase{"cr_only", "#c\rmove n\rmove s", "c", "move n\r\nmove s"},
                    ReadCase{"lf_cr_is_two_breaks", "#c\r\na\n\rb", "c", "a\r\n\r\nb"},
                    ReadCase{"header_only_without_break", "#c", "c", ""},
                    ReadCase{"utf8", "#Zoë\r\nput ø", "Zoë", "put ø"},
                    ReadCase{"latin1", "#Zo\xEB\r\nput \xF8", "Zoë", "put ø"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundTripCase {
    const char* name;
    QByteArray bytes;
    bool identical; // a "#" header and CR LF breaks come back byte for byte
};

class WritingBack : public testing::TestWithParam<RoundTripCase> {};

TEST_P(WritingBack, GivesTheSameCommentAndScriptAndKeepsCrLfFilesByteForByte) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, GetParam().bytes);
    ScriptFile file = ReadScriptFile(path);
    const QString copy = folder.Path(QStringLiteral("b.vlk"));
    ComposeFileText(file.comment, file.script.Text(), copy, file.encoding);
    const ScriptFile again = ReadScriptFile(copy);
    EXPECT_EQ(again.comment, file.comment);
    EXPECT_EQ(again.script.Text(), file.script.Text());
    if (GetParam().identical) {
        EXPECT_EQ(ReadBytes(copy), GetParam().bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScriptFile, WritingBack,
    testing::Values(RoundTripCase{"utf8", "#Zoë's way\r\nmove n\r\nput ø\r\n", true},
                    RoundTripCase{"latin1", "#Zo\xEB\r\nput \xF8\r\nmove \xA0s", true},
                    RoundTripCase{"byte_order_mark_kept", "\xEF\xBB\xBFmove n\r\n", false},
                    RoundTripCase{"byte_order_mark_before_header", "\xEF\xBB\xBF#c\r\nmove n",
                                  true},
                    RoundTripCase{"cut_utf8_is_latin1", "#c\r\nmove \xC3", true},
                    RoundTripCase{"cr_only", "#c\rmove n\rmove s\r", false},
                    RoundTripCase{"lf_only", "#c\nmove n\nmove s", false},
                    RoundTripCase{"no_final_break", "#c\r\nmove n", true},
                    RoundTripCase{"empty_lines", "#\r\n\r\n\r\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptFile, ComposesHeaderBreakAndScriptWithNothingAdded) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("new.vlk"));
    TextEncoding encoding = TextEncoding::Utf8;
    ComposeFileText(QStringLiteral("new.vlk"), QString(), path, encoding);
    EXPECT_EQ(ReadBytes(path), QByteArray("#new.vlk\r\n"));
    ComposeFileText(QString(), QStringLiteral("move n\r\nput w"), path, encoding);
    EXPECT_EQ(ReadBytes(path), QByteArray("#\r\nmove n\r\nput w"));
}

TEST(ScriptFile, TextLatin1CannotHoldIsWrittenAsUtf8) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    TextEncoding encoding = TextEncoding::Latin1;
    ComposeFileText(QStringLiteral("é"), QStringLiteral("put €"), path, encoding);
    EXPECT_EQ(encoding, TextEncoding::Utf8);
    EXPECT_EQ(ReadBytes(path), QByteArray("#\xC3\xA9\r\nput \xE2\x82\xAC"));
}

TEST(ScriptFile, ReadFailuresNameThePath) {
    TempFolder folder;
    const QString missing = folder.Path(QStringLiteral("missing.vlk"));
    EXPECT_EQ(FailureOf([&] { ReadScriptFile(missing); }),
              QStringLiteral("Cannot open file ") + missing);
    EXPECT_EQ(FailureOf([&] { ReadScriptFile(folder.Folder()); }),
              QStringLiteral("Cannot open file ") + folder.Folder());
}

TEST(ScriptFile, RefusesANulByteRatherThanAlterIt) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("with-nul.vlk"));
    WriteBytes(path, QByteArray("#c\r\nmove\0n", 10));
    EXPECT_TRUE(FailureOf([&] { ReadScriptFile(path); }).contains(QStringLiteral("NUL byte")));
}

// A capacity of the tests' own, so that its edge needs no file of hundreds of megabytes.
constexpr qsizetype SmallCapacity = 4096;

TEST(ScriptFile, RefusesTextBeyondTheBoxCapacity) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("huge.vlk"));
    WriteBytes(path, QByteArray(SmallCapacity, 'a'));
    EXPECT_EQ(ReadScriptFile(path, SmallCapacity).comment, QStringLiteral("huge.vlk"));
    WriteBytes(path, QByteArray(SmallCapacity + 1, 'a'));
    EXPECT_EQ(FailureOf([&] { ReadScriptFile(path, SmallCapacity); }),
              QStringLiteral("Text exceeds memo capacity"));
}

TEST(ScriptFile, WhatOpensCanBeSavedAndOpenedAgain) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("breaks.vlk"));
    // Lone LFs become CR LF: the text grows by one character a line break.
    const qsizetype lines = SmallCapacity / 2 + 1;
    WriteBytes(path, "#c\n" + QByteArray(lines, '\n'));
    EXPECT_EQ(FailureOf([&] { ReadScriptFile(path, SmallCapacity); }),
              QStringLiteral("Text exceeds memo capacity"));
    WriteBytes(path, "#c\n" + QByteArray(SmallCapacity / 2 - 3, '\n'));
    ScriptFile file = ReadScriptFile(path, SmallCapacity);
    ComposeFileText(file.comment, file.script.Text(), path, file.encoding);
    EXPECT_EQ(ReadScriptFile(path, SmallCapacity).script.Count(), file.script.Count());
}

// A large file is decoded a slice at a time; the result must be what decoding and splitting it
// whole gives, wherever the slices are cut, also when invalid UTF-8 turns up only far in.
struct LargeFileCase {
    const char* name;
    QByteArray start;
    QByteArray end;
    TextEncoding encoding;
};

class ReadingALargeFile : public testing::TestWithParam<LargeFileCase> {};

TEST_P(ReadingALargeFile, GivesWhatDecodingItWholeGives) {
    const char* pieces[] = {"move n", "\xC3\xA9", "\xF0\x9F\x98\x80", "\r",
                            "\n",     "\r\n",     "\r\n\r\n"};
    std::mt19937 random(7);
    QByteArray bytes = GetParam().start;
    while (bytes.size() < 400 * 1024)
        bytes += pieces[random() % std::size(pieces)];
    bytes += GetParam().end;
    const bool latin1 = GetParam().encoding == TextEncoding::Latin1;
    const qsizetype mark = GetParam().encoding == TextEncoding::Utf8WithMark ? 3 : 0;
    const QString whole =
        latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes.sliced(mark));
    const QStringList expected = whole.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));

    TextEncoding encoding = TextEncoding::Utf8;
    const ScriptText script = ScriptFromBytes(bytes, QStringLiteral("big.vlk"), encoding);
    EXPECT_EQ(encoding, GetParam().encoding);
    EXPECT_EQ(script.Runs(), expected);
    // Read from a file, the bytes come in pieces of their own.
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("big.vlk"));
    WriteBytes(path, bytes);
    encoding = TextEncoding::Utf8;
    EXPECT_EQ(LoadScript(path, encoding).Runs(), expected);
    EXPECT_EQ(encoding, GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(
    Slices, ReadingALargeFile,
    testing::Values(LargeFileCase{"utf8", {}, "move n", TextEncoding::Utf8},
                    LargeFileCase{"marked", "\xEF\xBB\xBF", {}, TextEncoding::Utf8WithMark},
                    LargeFileCase{"latin1_far_in", {}, "\r\n\xE9", TextEncoding::Latin1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptFile, AFileTooLargeToFitIsRefusedBeforeItIsRead) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("huge.vlk"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(3 * MemoCapacity + 1)); // sparse: no disk, no reading needed
    }
    EXPECT_EQ(FailureOf([&] { ReadScriptFile(path); }),
              QStringLiteral("Text exceeds memo capacity"));
}

TEST(ScriptFile, FileThatCannotBeCreated) {
    TempFolder folder;
    WriteBytes(folder.Path(QStringLiteral("plain")), "x");
    for (const QString& target : {folder.Path(QStringLiteral("no/such/folder/a.vlk")),
                                  folder.Path(QStringLiteral("plain/a.vlk")), folder.Folder()}) {
        TextEncoding encoding = TextEncoding::Utf8;
        EXPECT_EQ(
            FailureOf([&] { ComposeFileText(QStringLiteral("c"), QString(), target, encoding); }),
            QStringLiteral("Cannot create file ") + target);
    }
}

// File size limits, tmpfs mounts, modes, owners and hard links: POSIX's alone.
#ifndef _WIN32
TEST(ScriptFile, WriteFailingPartWayLeavesTheOldFileIntact) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("old.vlk"));
    const QByteArray old("#old\r\nmove n\r\n");
    WriteBytes(path, old);
    const QString message = RunWithFileSizeLimit(4096, [&] {
        TextEncoding encoding = TextEncoding::Utf8;
        ComposeFileText(QStringLiteral("new"), QString(100000, QLatin1Char('n')), path, encoding);
    });
    EXPECT_EQ(message, QStringLiteral("Stream write error"));
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(folder.Folder()).entryList(QDir::Files), QStringList{QStringLiteral("old.vlk")});
}

TEST(ScriptFile, FullDiskLeavesTheOldFileIntact) {
    TempFolder folder;
    const QString mountPoint = folder.Path(QStringLiteral("disk"));
    QDir().mkpath(mountPoint);
    TmpfsMount disk(mountPoint, QStringLiteral("size=64k"));
    if (!disk.Mounted())
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs";
    const QString path = mountPoint + QStringLiteral("/old.vlk");
    const QByteArray old("#old\r\nmove n\r\n");
    WriteBytes(path, old);
    TextEncoding encoding = TextEncoding::Utf8;
    EXPECT_EQ(FailureOf([&] {
                  ComposeFileText(QStringLiteral("new"), QString(200000, QLatin1Char('n')), path,
                                  encoding);
              }),
              QStringLiteral("Stream write error"));
    EXPECT_EQ(ReadBytes(path), old);
}
#endif

} // namespace

namespace {

TEST(ScriptFile, FindsTheHeaderBehindAByteOrderMarkAndWritesTheMarkBack) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("bom.vlk"));
    WriteBytes(path, "\xEF\xBB\xBF#My header\r\nmove n");
    ScriptFile file = ReadScriptFile(path);
    EXPECT_EQ(file.comment, QStringLiteral("My header"));
    EXPECT_EQ(file.script.Text(), QStringLiteral("move n"));
    ComposeFileText(file.comment, file.script.Text(), path, file.encoding);
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF#My header\r\nmove n"));
}

TEST(ScriptFile, HalfACharacterIsAnErrorAndNothingIsWritten) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, "#c\r\nmove n");
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Latin1}) {
        EXPECT_EQ(FailureOf([&] {
                      ComposeFileText(QStringLiteral("c"), QStringLiteral("put ") + QChar(0xD83D),
                                      path, encoding);
                  }),
                  QStringLiteral("The text holds half a character, which no file can hold; "
                                 "nothing was written"));
        EXPECT_EQ(ReadBytes(path), QByteArray("#c\r\nmove n"));
    }
}

} // namespace

#ifndef _WIN32
namespace {

struct stat StatusOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

TEST(ScriptFile, ASavedFileKeepsItsModeOwnerAndGroup) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    const bool root = ::geteuid() == 0;
    for (mode_t mode : {0640, 0755, 0444}) {
        WriteBytes(path, "#c\r\nmove n");
        ::chmod(QFile::encodeName(path).constData(), mode);
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        if (!root && !(mode & 0200))
            continue; // only root may write a read-only file
        TextEncoding encoding = TextEncoding::Utf8;
        ComposeFileText(QStringLiteral("c"), QStringLiteral("move s"), path, encoding);
        EXPECT_EQ(ReadBytes(path), QByteArray("#c\r\nmove s"));
        const struct stat status = StatusOf(path);
        EXPECT_EQ(status.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(status.st_uid, 65534u);
            EXPECT_EQ(status.st_gid, 65534u);
        }
    }
}

TEST(ScriptFile, EveryNameOfAFileSeesTheSavedText) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    const QString other = folder.Path(QStringLiteral("link.vlk"));
    WriteBytes(path, "#c\r\nmove n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    TextEncoding encoding = TextEncoding::Utf8;
    ComposeFileText(QStringLiteral("c"), QString(5000, QLatin1Char('s')), path, encoding);
    EXPECT_EQ(ReadBytes(other), "#c\r\n" + QByteArray(5000, 's'));
    ComposeFileText(QStringLiteral("c"), QStringLiteral("up"), path, encoding);
    EXPECT_EQ(ReadBytes(other), QByteArray("#c\r\nup")); // shorter: nothing of the old is left
    EXPECT_EQ(StatusOf(path).st_ino, StatusOf(other).st_ino);
    // A write that cannot be completed leaves the old text under both names.
    const QString message = RunWithFileSizeLimit(4096, [&] {
        TextEncoding inChild = TextEncoding::Utf8;
        ComposeFileText(QStringLiteral("c"), QString(100000, QLatin1Char('n')), path, inChild);
    });
    EXPECT_EQ(message, QStringLiteral("Stream write error"));
    EXPECT_EQ(ReadBytes(other), QByteArray("#c\r\nup"));
    EXPECT_EQ(ReadBytes(path), QByteArray("#c\r\nup"));
}

// A user who may not write the file: the save fails as when it cannot be created, and the file
// keeps its text. Run as another user in a child process when the tests run as root.
TEST(ScriptFile, AFileTheUserMayNotWriteIsNotReplaced) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("theirs.vlk"));
    WriteBytes(path, "#c\r\nmove n");
    ::chmod(QFile::encodeName(folder.Folder()).constData(), 0777);
    ::chmod(QFile::encodeName(path).constData(), 0444);
    if (::geteuid() == 0) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            TextEncoding encoding = TextEncoding::Utf8;
            const QString message = FailureOf(
                [&] { ComposeFileText(QStringLiteral("c"), QStringLiteral("x"), path, encoding); });
            ::_exit(message == Messages::CannotCreateFile(path) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
        TextEncoding encoding = TextEncoding::Utf8;
        EXPECT_EQ(FailureOf([&] {
                      ComposeFileText(QStringLiteral("c"), QStringLiteral("x"), path, encoding);
                  }),
                  Messages::CannotCreateFile(path));
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("#c\r\nmove n"));
}

} // namespace
#endif

namespace {

struct NameCase {
    const char* what;
    QByteArray name; // the file name's bytes
    const char* comment;
};

class NameAsAComment : public testing::TestWithParam<NameCase> {};

// A control character of the name becomes a space; everything else, tab too, stays as it is.
TEST_P(NameAsAComment, HoldsNoControlCharacterButTab) {
    EXPECT_EQ(NameAsComment(DecodeFileName("/scripts/" + GetParam().name)),
              QString::fromUtf8(GetParam().comment));
}

INSTANTIATE_TEST_SUITE_P(
    ScriptFile, NameAsAComment,
    testing::Values(NameCase{"tab_kept", "a\tb.vlk", "a\tb.vlk"},
                    NameCase{"line_breaks", "x\r\nmove s\n.vlk", "x  move s .vlk"},
                    NameCase{"escape_sequence", "e\x1b[2J.vlk", "e [2J.vlk"},
                    NameCase{"title_ended_by_bell", "\x1b]0;t\x07.vlk", " ]0;t .vlk"},
                    NameCase{"first_and_last_of_c0", "\x01\x1f.vlk", "  .vlk"},
                    NameCase{"delete_beside_tilde", "~\x7f.vlk", "~ .vlk"},
                    NameCase{"c1", "\xc2\x80\xc2\x85\xc2\x9b\xc2\x9f.vlk", "    .vlk"},
                    NameCase{"printable_beyond_c1_kept", "\xc2\xa0\xc3\xa9\xe2\x80\xa8.vlk",
                             "\xc2\xa0\xc3\xa9\xe2\x80\xa8.vlk"},
                    NameCase{"not_utf8", "bad\xff.vlk", "bad\xef\xbf\xbd.vlk"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
