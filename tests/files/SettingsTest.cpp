// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"

#include "FailureOf.h"
#include "FileFailures.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/RegistryKey.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QByteArray Key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n";

class SettingsTest : public testing::Test {
protected:
    SettingsTest() { QDir().mkpath(folder.Path(QStringLiteral("Brightfold"))); }
    void Store(const QByteArray& values) {
        WriteBytes(path, "Windows Registry Editor Version 5.00\n\n" + Key + values);
    }
    QString ReadFailure(EditorState& state) {
        RegistryKey key(path);
        return FailureOf([&] { ReadSettings(key, state); });
    }
    TempFolder folder;
    QString path = folder.Path(QStringLiteral("Brightfold/Script Velkar.reg"));
};

TEST_F(SettingsTest, ReadsTheFolderTheModeAndTheRecentFiles) {
    Store("\"Path\"=\"/home/ann/\"\n\"StartUp\"=dword:00000002\n"
          "\"Reopen1\"=\"/home/ann/a.vlk\"\n\"Reopen2\"=\"/home/ann/b.cmd\"\n");
    EditorState state;
    EXPECT_EQ(ReadFailure(state), QString());
    EXPECT_EQ(state.LastFolder, QStringLiteral("/home/ann/"));
    EXPECT_EQ(state.StartUpMode, 2);
    EXPECT_EQ(state.RecentFiles.paths[0], QStringLiteral("/home/ann/a.vlk"));
    EXPECT_EQ(state.RecentFiles.paths[1], QStringLiteral("/home/ann/b.cmd"));
    EXPECT_EQ(state.RecentFiles.paths[2], QString());
}

TEST_F(SettingsTest, APathStoredAsANumberStopsTheReading) {
    Store("\"Path\"=dword:00000001\n\"StartUp\"=dword:00000002\n\"Reopen1\"=\"/a.vlk\"\n");
    EditorState state;
    EXPECT_EQ(ReadFailure(state), QStringLiteral("Invalid data type for 'Path'"));
    EXPECT_EQ(state.LastFolder, QString());
    EXPECT_EQ(state.StartUpMode, 0);
    EXPECT_EQ(state.RecentFiles.paths[0], QString());
    EXPECT_EQ(state.UnreadSettings,
              QStringList({"Path", "StartUp", "LineNumbers", "ShowCommands", "ShowSpaces", "Map",
                           "HighlightLine", "MapWidth", "Zoom", "Font", "Reopen1", "Reopen2",
                           "Reopen3", "Reopen4", "Reopen5"}));
}

TEST_F(SettingsTest, AStartUpOfAnotherTypeIsIgnoredAndAnUnknownModeWrittenBack) {
    Store("\"StartUp\"=\"1\"\n\"Reopen1\"=\"/a.vlk\"\n");
    EditorState state;
    EXPECT_EQ(ReadFailure(state), QString());
    EXPECT_EQ(state.StartUpMode, 0);
    EXPECT_EQ(state.RecentFiles.paths[0], QStringLiteral("/a.vlk"));

    Store("\"StartUp\"=dword:00000007\n");
    EditorState seven;
    ReadFailure(seven);
    RegistryKey key(path);
    WriteSettings(key, seven);
    RegistryKey again(path);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.ReadInteger(QStringLiteral("StartUp")), 7);
}

TEST_F(SettingsTest, AFirstRunCreatesTheKeyAndWritesEveryValue) {
    QDir(folder.Path(QStringLiteral("Brightfold"))).removeRecursively();
    EditorState state;
    EXPECT_EQ(ReadFailure(state), QString());
    EXPECT_TRUE(QFile::exists(path));
    RegistryKey key(path);
    WriteSettings(key, state);
    EXPECT_EQ(ReadBytes(path), "Windows Registry Editor Version 5.00\n\n" + Key +
                                   "\"Path\"=\"\"\n\"StartUp\"=dword:00000000\n"
                                   "\"LineNumbers\"=dword:00000000\n"
                                   "\"ShowCommands\"=dword:00000001\n"
                                   "\"ShowSpaces\"=dword:00000000\n"
                                   "\"Map\"=dword:00000000\n"
                                   "\"HighlightLine\"=dword:00000000\n"
                                   "\"MapWidth\"=dword:00000000\n"
                                   "\"Zoom\"=dword:00000000\n"
                                   "\"Font\"=\"\"\n"
                                   "\"Reopen1\"=\"\"\n\"Reopen2\"=\"\"\n\"Reopen3\"=\"\"\n"
                                   "\"Reopen4\"=\"\"\n\"Reopen5\"=\"\"\n");
}

TEST_F(SettingsTest, AValueThatCannotBeWrittenNamesIt) {
    Store("");
    EditorState state;
    state.LastFolder = QStringLiteral("/home/ann/a/long/folder/name/");
    const QString message = RunWithFileSizeLimit(120, [&] {
        RegistryKey key(path);
        WriteSettings(key, state);
    });
    EXPECT_EQ(message, QStringLiteral("Failed to set data for 'Path'"));
}

TEST_F(SettingsTest, AStoreInAFolderThatCannotBeWrittenIsReadAndFailsToBeWritten) {
    const QString settings = folder.Path(QStringLiteral("Brightfold"));
    TmpfsMount disk(settings, QStringLiteral("size=64k"));
    if (!disk.Mounted())
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs";
    Store("\"Path\"=\"/home/ann/\"\n\"Reopen1\"=\"/home/ann/a.vlk\"\n");
    const QByteArray before = ReadBytes(path);
    ASSERT_TRUE(disk.RemountReadOnly());
    EditorState state;
    EXPECT_EQ(ReadFailure(state), QString());
    EXPECT_EQ(state.LastFolder, QStringLiteral("/home/ann/"));
    EXPECT_EQ(state.RecentFiles.paths[0], QStringLiteral("/home/ann/a.vlk"));
    RegistryKey key(path);
    try {
        WriteSettings(key, state);
        ADD_FAILURE() << "written to a read-only folder";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("Failed to set data for 'Path'"));
        EXPECT_EQ(failure.Reason(), QStringLiteral("Read-only file system"));
        EXPECT_EQ(failure.Path(), path);
    }
    EXPECT_EQ(ReadBytes(path), before);
}

// Where the store cannot be reached at all, reading says where and why.
TEST_F(SettingsTest, AStoreThatCannotBeReachedSaysWhereAndWhy) {
    QDir(folder.Path(QStringLiteral("Brightfold"))).removeRecursively();
    struct Case {
        const char* name;
        std::function<void()> make;
        QString store;
        const char* reason;
    };
    const QString config = folder.Path(QStringLiteral("config"));
    const Case cases[] = {
        {"a folder in the store's place", [&] { QDir().mkpath(path); }, path, "Is a directory"},
        {"a file where the store's folder must be",
         [&] { WriteBytes(folder.Path(QStringLiteral("Brightfold")), "x"); }, path,
         "Not a directory"},
        {"the config folder a file", [&] { WriteBytes(config, "x"); },
         config + QStringLiteral("/Brightfold/Script Velkar.reg"), "Not a directory"},
    };
    for (const Case& c : cases) {
        c.make();
        EditorState state;
        RegistryKey key(c.store);
        EXPECT_EQ(FailureOf([&] { ReadSettings(key, state); }),
                  QStringLiteral("Cannot read the settings in %1: %2").arg(c.store, c.reason))
            << c.name;
        EXPECT_EQ(FailureOf([&] { WriteSettings(key, state); }),
                  QStringLiteral("Cannot read the settings in %1: %2").arg(c.store, c.reason))
            << c.name;
        QFile::remove(folder.Path(QStringLiteral("Brightfold")));
        QDir(folder.Path(QStringLiteral("Brightfold"))).removeRecursively();
    }
}

// What the store holds in place of a value, as its line of the file.
QString StoredLine(const QString& store, const QString& name) {
    const QStringList lines = QString::fromUtf8(ReadBytes(store)).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.startsWith(QLatin1Char('"') + name + QStringLiteral("\"=")))
            return line.mid(name.size() + 3);
    return QString();
}

// A value that could not be read is written back as it was stored, unless this run set it.
struct KeptCase {
    const char* name;
    QByteArray stored;
    std::function<void(EditorState&)> run;
    std::vector<std::pair<QString, QString>> expected; // value name, its line after the exit
};

TEST_F(SettingsTest, WhatCouldNotBeReadIsKeptUnlessSet) {
    const QByteArray badPath = "\"Path\"=dword:00000001\n\"StartUp\"=dword:00000002\n"
                               "\"Reopen1\"=\"/a.vlk\"\n\"Reopen2\"=\"/b.vlk\"\n";
    const KeptCase cases[] = {
        {"a path of another type keeps it, the mode and the recent files",
         badPath,
         [](EditorState&) {},
         {{"Path", "dword:00000001"},
          {"StartUp", "dword:00000002"},
          {"Reopen1", "\"/a.vlk\""},
          {"Reopen2", "\"/b.vlk\""},
          {"Reopen3", "\"\""}}},
        {"a path of another type set in this run",
         badPath,
         [](EditorState& state) {
             SetLastFolder(state, QStringLiteral("/new/"));
             RecordRecent(state.RecentFiles, QStringLiteral("/new/c.vlk"));
         },
         {{"Path", "\"/new/\""},
          {"StartUp", "dword:00000002"},
          {"Reopen1", "\"/new/c.vlk\""},
          {"Reopen2", "\"/a.vlk\""},
          {"Reopen3", "\"/b.vlk\""}}},
        {"a start-up mode of another type",
         "\"StartUp\"=\"1\"\n",
         [](EditorState&) {},
         {{"StartUp", "\"1\""}, {"Path", "\"\""}}},
        {"a start-up mode of another type chosen again",
         "\"StartUp\"=\"1\"\n",
         [](EditorState& state) { SetStartUpMode(state, 0); },
         {{"StartUp", "dword:00000000"}}},
        {"a recent file of another type while none was recorded",
         "\"Reopen1\"=\"/a.vlk\"\n\"Reopen2\"=dword:00000005\n",
         [](EditorState&) {},
         {{"Reopen1", "\"/a.vlk\""}, {"Reopen2", "dword:00000005"}, {"Reopen3", "\"\""}}},
    };
    for (const KeptCase& c : cases) {
        Store(c.stored);
        EditorState state;
        ReadFailure(state);
        c.run(state);
        RegistryKey key(path);
        WriteSettings(key, state);
        for (const auto& [name, line] : c.expected)
            EXPECT_EQ(StoredLine(path, name), line) << c.name << ": " << name.toStdString();
    }
}

// Two copies of the editor: whichever closes last, the files each recorded are kept, newest
// run first.
TEST_F(SettingsTest, TwoCopiesKeepEachOthersRecentFiles) {
    for (bool firstClosesFirst : {true, false}) {
        Store("\"Reopen1\"=\"/old.vlk\"\n");
        EditorState first, second;
        ReadFailure(first);
        ReadFailure(second);
        RecordRecent(first.RecentFiles, QStringLiteral("/first.vlk"));
        RecordRecent(second.RecentFiles, QStringLiteral("/second-a.vlk"));
        RecordRecent(second.RecentFiles, QStringLiteral("/second-b.vlk"));
        EditorState& early = firstClosesFirst ? first : second;
        EditorState& late = firstClosesFirst ? second : first;
        RegistryKey earlyKey(path), lateKey(path);
        WriteSettings(earlyKey, early);
        WriteSettings(lateKey, late);
        EditorState after;
        ReadFailure(after);
        const QStringList mine = firstClosesFirst
                                     ? QStringList{"/second-b.vlk", "/second-a.vlk", "/first.vlk"}
                                     : QStringList{"/first.vlk", "/second-b.vlk", "/second-a.vlk"};
        const QStringList read(after.RecentFiles.paths.begin(), after.RecentFiles.paths.end());
        EXPECT_EQ(read, mine + QStringList({"/old.vlk", ""})) << firstClosesFirst;
    }
}

} // namespace
