// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryKey.h"

#include "FailureOf.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/RegFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Header = "Windows Registry Editor Version 5.00\r\n\r\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\r\n";

class RegistryKeyTest : public testing::Test {
protected:
    QString Store(const QByteArray& bytes) {
        WriteBytes(path, bytes);
        return path;
    }
    TempFolder folder;
    QString path = folder.Path(QStringLiteral("Brightfold/Script Velkar.reg"));
};

TEST_F(RegistryKeyTest, OpeningCreatesTheFolderAndTheKey) {
    RegistryKey key(path);
    ASSERT_TRUE(key.Open());
    EXPECT_EQ(ReadBytes(path),
              QByteArray("Windows Registry Editor Version 5.00\n\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n"));
    EXPECT_EQ(key.ReadString(QStringLiteral("Path")), QString());
    EXPECT_EQ(FailureOf([&] { key.ReadInteger(QStringLiteral("StartUp")); }),
              QStringLiteral("Invalid data type for 'StartUp'"));
}

TEST_F(RegistryKeyTest, ReadsStringsByTheirTypes) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    Store(Header + "\"Plain\"=\"/home/ann/\"\r\n"
                   "\"Expand\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00\r\n"
                   "\"NoNul\"=hex(1):61,00,62,00\r\n"
                   "\"CutAtNul\"=hex(1):61,00,00,00,62,00\r\n"
                   "\"EmptyBinary\"=hex:\r\n"
                   "\"Number\"=dword:00000007\r\n"
                   "\"Binary\"=hex:01,02\r\n"
                   "\"Long\"=hex(2):2f,00,74,00,\\\r\n  6d,00,70,00,00,00\r\n");
    RegistryKey key(path);
    ASSERT_TRUE(key.Open());
    const std::pair<const char*, const char*> strings[] = {
        {"Plain", "/home/ann/"}, {"Expand", "%HOME%"}, {"NoNul", "ab"}, {"CutAtNul", "a"},
        {"EmptyBinary", ""},     {"Missing", ""},      {"Long", "/tmp"}};
    for (const auto& [name, text] : strings)
        EXPECT_EQ(key.ReadString(QString::fromLatin1(name)), QString::fromLatin1(text)) << name;
    EXPECT_EQ(key.ReadInteger(QStringLiteral("Number")), 7);
    EXPECT_EQ(FailureOf([&] { key.ReadString(QStringLiteral("Number")); }),
              QStringLiteral("Invalid data type for 'Number'"));
    EXPECT_EQ(FailureOf([&] { key.ReadString(QStringLiteral("Binary")); }),
              QStringLiteral("Invalid data type for 'Binary'"));
    EXPECT_EQ(FailureOf([&] { key.ReadInteger(QStringLiteral("Plain")); }),
              QStringLiteral("Invalid data type for 'Plain'"));
}

TEST_F(RegistryKeyTest, WritingKeepsEverythingElseAndRoundTripsEscapes) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    const QByteArray other = "; kept comment\r\n"
                             "[HKEY_CURRENT_USER\\Other]\r\n"
                             "\"Path\"=\"other key\"\r\n"
                             "this line is malformed\r\n\r\n";
    Store("Windows Registry Editor Version 5.00\r\n\r\n" + other +
          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\r\n"
          "\"Path\"=\"old\"\r\n"
          "\"Broken\"=dword:xyz\r\n");
    RegistryKey key(path);
    ASSERT_TRUE(key.Open());
    const QString tricky = QStringLiteral("C:\\a \"quoted\" \\\\ folder/");
    key.WriteString(QStringLiteral("Path"), tricky);
    key.WriteInteger(QStringLiteral("StartUp"), -2);
    EXPECT_EQ(ReadBytes(path), "Windows Registry Editor Version 5.00\r\n\r\n" + other +
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\r\n"
                                   "\"Path\"=\"C:\\\\a \\\"quoted\\\" \\\\\\\\ folder/\"\r\n"
                                   "\"Broken\"=dword:xyz\r\n"
                                   "\"StartUp\"=dword:fffffffe\r\n");
    RegistryKey again(path);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.ReadString(QStringLiteral("Path")), tricky);
    EXPECT_EQ(again.ReadInteger(QStringLiteral("StartUp")), -2);
}

TEST_F(RegistryKeyTest, ReadsAUtf16FileAndWritesItBackSo) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    const QString text =
        QString::fromLatin1(Header) + QStringLiteral("\"Path\"=\"/home/zoë/\"\r\n");
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : text)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    Store(utf16);
    RegistryKey key(path);
    ASSERT_TRUE(key.Open());
    EXPECT_EQ(key.ReadString(QStringLiteral("Path")), QStringLiteral("/home/zoë/"));
    key.WriteString(QStringLiteral("Path"), QStringLiteral("/home/zoë/"));
    EXPECT_EQ(ReadBytes(path), utf16);
}

TEST_F(RegistryKeyTest, AStoreThatIsNotAFileCannotBeOpened) {
    QDir().mkpath(path); // a folder where the file should be
    RegistryKey key(path);
    EXPECT_FALSE(key.Open());
    EXPECT_EQ(FailureOf([&] { key.WriteString(QStringLiteral("Path"), QString()); }),
              QStringLiteral("Failed to set data for 'Path'"));
}

} // namespace

namespace {

QByteArray Utf16(const QByteArray& utf8, QStringConverter::Encoding encoding) {
    return QStringEncoder(encoding)(QString::fromUtf8(utf8));
}

} // namespace

TEST_F(RegistryKeyTest, EveryStringReadsBackAsWritten) {
    const QString texts[] = {QStringLiteral("/tmp/a\nb.vlk"), QStringLiteral("x\n[Other]\ny"),
                             QStringLiteral("cr\rlf\r\n"), QStringLiteral("\\\"quoted\\\""),
                             QStringLiteral("ends in a backslash\\"),
                             QChar(0xFEFF) + QStringLiteral("starts with a byte-order mark"),
                             // A recent file whose name is not UTF-8, as DecodeFileName holds it.
                             QStringLiteral("/home/ann/bad") + QChar(0xDCFF) +
                                 QStringLiteral(".vlk")};
    {
        RegistryKey key(path);
        ASSERT_TRUE(key.Open());
        for (int k = 0; k < int(std::size(texts)); ++k)
            key.WriteString(QStringLiteral("Value%1").arg(k + 1), texts[k]);
        key.WriteString(QStringLiteral("Path"), QStringLiteral("/after/"));
    }
    RegistryKey key(path);
    ASSERT_TRUE(key.Open());
    for (int k = 0; k < int(std::size(texts)); ++k)
        EXPECT_EQ(key.ReadString(QStringLiteral("Value%1").arg(k + 1)), texts[k]) << k;
    EXPECT_EQ(key.ReadString(QStringLiteral("Path")), QStringLiteral("/after/"));
}

TEST_F(RegistryKeyTest, AValueCutOffAfterABackslashSwallowsNothingWrittenAfterIt) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    for (const QByteArray& cut :
         {QByteArray("\"Path\"=\"C:\\\\Users\\\\"), QByteArray("\"Blob\"=hex:01,02,\\")}) {
        Store(Header + cut);
        {
            RegistryKey key(path);
            ASSERT_TRUE(key.Open());
            key.WriteString(QStringLiteral("Reopen1"), QStringLiteral("/home/ann/a.vlk"));
            key.WriteInteger(QStringLiteral("StartUp"), 2);
        }
        RegistryKey key(path);
        ASSERT_TRUE(key.Open());
        EXPECT_EQ(key.ReadString(QStringLiteral("Reopen1")), QStringLiteral("/home/ann/a.vlk"))
            << cut.constData();
        EXPECT_EQ(key.ReadInteger(QStringLiteral("StartUp")), 2) << cut.constData();
        EXPECT_TRUE(ReadBytes(path).contains(cut)); // the broken line stays as it was
    }
}

TEST_F(RegistryKeyTest, ReadsAndKeepsUtf16InEitherByteOrder) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    const QByteArray before =
        Header + "\"Path\"=\"/home/ann/\"\r\n\r\n[Other]\r\n\"Kept\"=\"1\"\r\n";
    const QByteArray after = QByteArray(before).replace("/home/ann/", "/srv/");
    using Form = std::function<QByteArray(const QByteArray&)>;
    const std::pair<const char*, Form> forms[] = {
        {"UTF-16BE with its mark",
         [](const QByteArray& t) { return "\xFE\xFF" + Utf16(t, QStringConverter::Utf16BE); }},
        {"UTF-16LE without a mark",
         [](const QByteArray& t) { return Utf16(t, QStringConverter::Utf16LE); }},
        {"UTF-16LE with its mark",
         [](const QByteArray& t) { return "\xFF\xFE" + Utf16(t, QStringConverter::Utf16LE); }},
        {"UTF-8 with a mark", [](const QByteArray& t) { return "\xEF\xBB\xBF" + t; }},
    };
    for (const auto& [name, form] : forms) {
        Store(form(before));
        {
            RegistryKey key(path);
            ASSERT_TRUE(key.Open()) << name;
            EXPECT_EQ(key.ReadString(QStringLiteral("Path")), QStringLiteral("/home/ann/")) << name;
            key.WriteString(QStringLiteral("Path"), QStringLiteral("/srv/"));
        }
        EXPECT_EQ(ReadBytes(path), form(after)) << name; // the same form, all else kept
    }
}

TEST_F(RegistryKeyTest, AStoreOfBlankLinesGetsItsHeaderFirst) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    Store(" \n\n");
    {
        RegistryKey key(path);
        ASSERT_TRUE(key.Open());
        key.WriteString(QStringLiteral("Path"), QStringLiteral("/srv/"));
    }
    RegistryKey key(path);
    ASSERT_TRUE(key.Open()) << key.Problem().toStdString();
    EXPECT_EQ(key.ReadString(QStringLiteral("Path")), QStringLiteral("/srv/"));
}

TEST_F(RegistryKeyTest, AStoreThatCannotBeReadIsNeitherReadNorWritten) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    const std::pair<QByteArray, const char*> stores[] = {
        {Header + "\"Path\"=\"\xC3(\"\r\n", "it is not UTF-8 or UTF-16 text"},
        {"\"Path\"=\"/home/ann/\"\r\n",
         "it does not begin with \"Windows Registry Editor Version 5.00\""},
        {"\xFF\xFE" + QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(Header)) + "x",
         "it is not UTF-8 or UTF-16 text"},
    };
    for (const auto& [bytes, reason] : stores) {
        Store(bytes);
        RegistryKey key(path);
        EXPECT_FALSE(key.Open());
        EXPECT_EQ(key.Problem(),
                  QStringLiteral("Cannot read the settings in %1: %2").arg(path, reason));
        EXPECT_EQ(FailureOf([&] { key.WriteString(QStringLiteral("Path"), QString()); }),
                  QStringLiteral("Failed to set data for 'Path'"));
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

// What stands at the store's name cannot hold the start up: only a regular file of a store's size
// is read, anything else is said with the path and the reason, and nothing is written to it.
TEST_F(RegistryKeyTest, AHostileStoreIsRefusedAndLeftAlone) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    const QByteArray name = QFile::encodeName(path);
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); },
         "it is not a regular file"},
        {"a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", name.constData()), 0); },
         "it is not a regular file"},
        {"a store of 17 MiB",
         [&] { Store(Header + "; " + QByteArray(17 * 1024 * 1024, 'x') + "\r\n"); },
         "it is larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        ::unlink(name.constData());
        c.make();
        struct stat before {};
        ::lstat(name.constData(), &before);
        RegistryKey key(path);
        EXPECT_FALSE(key.Open()) << c.what;
        EXPECT_EQ(key.Problem(),
                  QStringLiteral("Cannot read the settings in %1: %2").arg(path, c.reason))
            << c.what;
        EXPECT_EQ(FailureOf([&] { key.WriteInteger(QStringLiteral("StartUp"), 1); }),
                  QStringLiteral("Failed to set data for 'StartUp'"));
        struct stat after {};
        ::lstat(name.constData(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << c.what;
    }
}

// A hex list continued over many lines reads as one value, and what follows it stays its own.
TEST_F(RegistryKeyTest, AValueContinuedOverManyLinesReadsWhole) {
    QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
    QByteArray list = "\"Blob\"=hex:00,\\\r\n";
    for (int k = 0; k < 16000; ++k)
        list += "  61,62,\\\r\n";
    list += "  63\r\n\"Path\"=\"/srv/\"\r\n";
    Store(Header + list);
    RegistryKey key(path);
    ASSERT_TRUE(key.Open());
    EXPECT_EQ(key.ReadString(QStringLiteral("Path")), QStringLiteral("/srv/"));
    const std::optional<RegValue> blob =
        RegFile::Parse(ReadBytes(path))
            .Value(QString::fromLatin1(RegistryKey::KeyPath), QStringLiteral("Blob"));
    ASSERT_TRUE(blob.has_value());
    EXPECT_EQ(blob->data.size(), 1 + 2 * 16000 + 1);
    EXPECT_TRUE(blob->data.endsWith("abc"));
}

// Values written between BeginWrites and EndWrites reach the file in one rewrite, and not before.
TEST_F(RegistryKeyTest, BatchedWritesAreOneRewrite) {
    RegistryKey key(path);
    ASSERT_TRUE(key.Open());
    const QByteArray before = ReadBytes(path);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(
                  watch, QFile::encodeName(folder.Path(QStringLiteral("Brightfold"))).constData(),
                  IN_MOVED_TO | IN_CLOSE_WRITE),
              0);
    key.BeginWrites();
    for (int k = 1; k <= 12; ++k)
        key.WriteInteger(QStringLiteral("Value%1").arg(k), k);
    EXPECT_EQ(ReadBytes(path), before);
    key.EndWrites();
    alignas(inotify_event) char events[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    const ssize_t got = ::read(watch, events, sizeof events);
    ::close(watch);
    int renames = 0;
    for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        renames += (event->mask & IN_MOVED_TO) != 0;
        at += ssize_t(sizeof(inotify_event) + event->len);
    }
    EXPECT_EQ(renames, 1);
    RegistryKey again(path);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Value12")), 12);
}
