// SPDX-License-Identifier: GPL-3.0-or-later
// The forms a script file comes in beyond plain UTF-8 and Latin-1, the streams it is read from,
// and the capacity a tool's result must keep to.
#include "document/ScriptFile.h"

#include "FailureOf.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QStringEncoder>
#include <gtest/gtest.h>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Takes script bytes in rarer encodings through reading and saving, and script streams through
// reading alone. ReadScriptFile splits a file in a TempFolder into header and text, and
// ComposeFileText must write the same bytes back. For streams a second thread writes while the
// test thread reads, over the socket pair that Stream owns or over a FIFO. Failures are checked by
// the text they carry.
QByteArray Utf16(const QString& text, QStringConverter::Encoding form) {
    return QStringEncoder(form)(text);
}

struct FormCase {
    const char* name;
    QByteArray bytes;
    const char* comment;
    const char* script;
    TextEncoding encoding;
};

class AFileForm : public testing::TestWithParam<FormCase> {};

// The header is found, the text is what the file holds, and saving it gives its bytes back.
TEST_P(AFileForm, OpensWithItsHeaderAndSavesByteForByte) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, GetParam().bytes);
    // Not const, because ComposeFileText takes the encoding by reference and may change it.
    ScriptFile file = ReadScriptFile(path);
    EXPECT_EQ(file.comment, QString::fromUtf8(GetParam().comment));
    EXPECT_EQ(file.script.Text(), QString::fromUtf8(GetParam().script));
    EXPECT_EQ(file.encoding, GetParam().encoding);
    EXPECT_EQ(ScriptFileFromBytes(GetParam().bytes, path).script.Text(), file.script.Text());
    ComposeFileText(file.comment, file.script.Text(), path, file.encoding);
    EXPECT_EQ(ReadBytes(path), GetParam().bytes);
}

// The emoji takes two UTF-16 units, and the U+FEFF at the end is text, not a mark: it must come
// back as a character, EF BB BF in the expected UTF-8.
const QString Text = QStringLiteral("#Tür\r\nmove n\r\nput zoë 😀\r\n") + QChar(0xFEFF);

// In the first case E9 is followed by CR, which is no UTF-8 sequence, so the rest is Latin-1 while
// the mark in front is remembered for saving.
INSTANTIATE_TEST_SUITE_P(
    ScriptFile, AFileForm,
    testing::Values(FormCase{"mark_then_invalid_utf8", "\xEF\xBB\xBF#caf\xE9\r\nmove n", "café",
                             "move n", TextEncoding::Latin1WithMark},
                    FormCase{"utf16le", "\xFF\xFE" + Utf16(Text, QStringConverter::Utf16LE), "Tür",
                             "move n\r\nput zoë 😀\r\n\xEF\xBB\xBF", TextEncoding::Utf16LE},
                    FormCase{"utf16be", "\xFE\xFF" + Utf16(Text, QStringConverter::Utf16BE), "Tür",
                             "move n\r\nput zoë 😀\r\n\xEF\xBB\xBF", TextEncoding::Utf16BE}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the first pieces of a large file, the mark must still be kept out of the Latin-1 text.
TEST(ScriptFile, AMarkBeforeInvalidUtf8FarInKeepsTheHeader) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    // FF occurs nowhere in UTF-8, so the valid bytes before it must end up as Latin-1 too, without
    // the mark's three bytes becoming characters before the "#".
    const QByteArray bytes = "\xEF\xBB\xBF#c\r\n" + QByteArray(600000, 'a') + "\r\n\xFF";
    WriteBytes(path, bytes);
    ScriptFile file = ReadScriptFile(path);
    EXPECT_EQ(file.comment, QStringLiteral("c"));
    EXPECT_EQ(file.script.Line(0), QString(600000, QLatin1Char('a')));
    EXPECT_EQ(file.script.Line(1), QStringLiteral("\u00FF"));
    ComposeFileText(file.comment, file.script.Text(), path, file.encoding);
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(ScriptFile, UnicodeTextWithoutItsMarkOrNotWholeIsRefused) {
    const QByteArray utf16 = Utf16(QStringLiteral("#c\r\nmove n"), QStringConverter::Utf16LE);
    // In UTF-16 each of these ASCII characters has a zero byte, so bytes not accepted as whole
    // UTF-16 still fail on a NUL. 3D D8 is the first half of a surrogate pair with no second half
    // after it.
    const std::pair<const char*, QByteArray> refused[] = {
        {"no mark", utf16},
        {"an odd count of bytes", "\xFF\xFE" + utf16 + "x"},
        {"half a character", "\xFF\xFE" + utf16 + QByteArray("\x3D\xD8", 2)},
        {"a NUL character", "\xFF\xFE" + utf16 + QByteArray(2, '\0')},
    };
    for (const auto& [name, bytes] : refused)
        EXPECT_TRUE(FailureOf([&] {
                        ScriptFileFromBytes(bytes, QStringLiteral("u.vlk"));
                    }).contains(QStringLiteral("NUL")))
            << name;
}

TEST(ScriptFile, ALatin1TextWithItsMarkTakesUtf8WhenItMust) {
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    TextEncoding encoding = TextEncoding::Latin1WithMark;
    ComposeFileText(QStringLiteral("c"), QStringLiteral("put €"), path, encoding);
    EXPECT_EQ(encoding, TextEncoding::Utf8WithMark);
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF#c\r\nput \xE2\x82\xAC"));
}

// Socket pairs, non-blocking descriptors, fifos and the system's words for a closed descriptor:
// POSIX's alone.
#ifndef _WIN32
// A capacity of the tests' own, so that its edge needs no stream of hundreds of megabytes.
constexpr qsizetype SmallCapacity = 4096;

// One end of a socket pair, the other written by a thread, as a pipe would be.
class Stream {
public:
    explicit Stream(std::function<void(int fd)> writer) {
        ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends_);
        // The thread keeps its own copy of writer and starts once ends_ is filled. Shutting down
        // the write side when writer returns is what gives the reader its end of input.
        writer_ = std::thread([this, writer] {
            writer(ends_[1]);
            ::shutdown(ends_[1], SHUT_WR);
        });
    }
    // Shutting down the read end first makes a send that is blocked or repeated without end fail,
    // so that join can return; the descriptors are closed only once the thread has stopped using
    // them.
    ~Stream() {
        ::shutdown(ends_[0], SHUT_RDWR);
        writer_.join();
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    int ReadEnd() const { return ends_[0]; }

private:
    int ends_[2] = {-1, -1};
    std::thread writer_;
};

bool Send(int fd, const QByteArray& bytes) {
    // MSG_NOSIGNAL turns a send to a closed peer into a false result instead of a SIGPIPE that
    // would end the test program.
    return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

TEST(ScriptFile, AStreamIsReadToItsEndAndNoFurtherThanAScriptReaches) {
    {
        // Its loop stops once Send fails, which happens at the latest when the block ends and the
        // destructor shuts the read end down.
        Stream endless([](int fd) {
            while (Send(fd, QByteArray(1000, 'a')))
                ;
        });
        try {
            ReadScriptStream(endless.ReadEnd(), QStringLiteral("-"), SmallCapacity);
            ADD_FAILURE() << "endless input taken for a script";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Message(), QStringLiteral("Text exceeds memo capacity"));
            EXPECT_EQ(failure.Reason(), QStringLiteral("the script box holds at most 4096 "
                                                       "characters, each line break counted as "
                                                       "two"));
        }
    }
    // A non-blocking stream that has nothing yet is waited for, not taken as ended.
    Stream slow([](int fd) {
        Send(fd, "#c\r\nmove n\r\n");
        // The pause leaves the reader with an empty socket in the middle of the script; taking
        // that for the end would lose "move e".
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Send(fd, "move e");
    });
    ::fcntl(slow.ReadEnd(), F_SETFL, ::fcntl(slow.ReadEnd(), F_GETFL) | O_NONBLOCK);
    const ScriptFile file = ReadScriptStream(slow.ReadEnd(), QStringLiteral("-"), SmallCapacity);
    EXPECT_EQ(file.script.Text(), QStringLiteral("move n\r\nmove e"));
}

TEST(ScriptFile, AStreamThatCannotBeReadSaysWhy) {
    try {
        ReadScriptStream(-1, QStringLiteral("-"));
        ADD_FAILURE() << "a closed stream read as a script";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.OneLine(), QStringLiteral("Cannot open file -: Bad file descriptor"));
    }
}

TEST(ScriptFile, AFifoIsReadAsAStream) {
    TempFolder folder;
    const QString fifo = folder.Path(QStringLiteral("f.vlk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::thread writer([&] {
        QFile out(fifo);
        if (out.open(QIODevice::WriteOnly))
            out.write("#c\nmove n\nput w");
    });
    const ScriptFile file = ReadScriptFile(fifo);
    writer.join();
    EXPECT_EQ(file.comment, QStringLiteral("c"));
    EXPECT_EQ(file.script.Text(), QStringLiteral("move n\r\nput w"));
}
#endif

TEST(ScriptFile, AResultMustFitWhatOpens) {
    // "#", the header, its break, and the script with two characters a break.
    const ScriptText script(QStringLiteral("ab\r\ncd"));
    const qsizetype fileSize = 1 + 3 + 2 + 6;
    CheckFileCapacity(QStringLiteral("hdr"), script, fileSize);
    EXPECT_EQ(FailureOf([&] { CheckFileCapacity(QStringLiteral("hdr"), script, fileSize - 1); }),
              QStringLiteral("Text exceeds memo capacity"));
    // A file of exactly that size opens.
    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    TextEncoding encoding = TextEncoding::Utf8;
    ComposeFileText(QStringLiteral("hdr"), script.Text(), path, encoding);
    // The reader must draw the line at the same size, or a result that was accepted could not be
    // opened again.
    EXPECT_EQ(ReadScriptFile(path, fileSize).script.Text(), script.Text());
    EXPECT_EQ(FailureOf([&] { ReadScriptFile(path, fileSize - 1); }),
              QStringLiteral("Text exceeds memo capacity"));
}

} // namespace
