// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SettingValues.h"

#include "FailureOf.h"
#include "FileFailures.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/RegistryKey.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QByteArray Key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n";

// One run of the editor: its settings, which its file commands keep the folder and the recent
// files in.
struct EditorRun {
    SettingValues settings;
    QString Folder() const { return settings.Text(Setting::Path); }
    QString Recent(int slot) const { return settings.RecentFiles().paths[size_t(slot)]; }
    void Record(const QString& path) {
        RecentFileList recent = settings.RecentFiles();
        RecordRecent(recent, path);
        settings.SetRecentFiles(recent);
    }
};

// The names of the values that stay as stored, in the rows' order.
QStringList UnreadNames(const SettingValues& settings) {
    QStringList names;
    for (std::size_t k = 0; k < SettingCount; ++k)
        if (settings.IsUnread(Setting(k)))
            names << SettingRows[k].name.toString();
    return names;
}

class SettingsTest : public testing::Test {
protected:
    SettingsTest() { QDir().mkpath(folder.Path(QStringLiteral("Brightfold"))); }
    void Store(const QByteArray& values) {
        WriteBytes(path, "Windows Registry Editor Version 5.00\n\n" + Key + values);
    }
    QString ReadFailure(EditorRun& run) {
        RegistryKey key(path);
        return FailureOf([&] { run.settings.Read(key); });
    }
    void Exit(EditorRun& run) {
        RegistryKey key(path);
        run.settings.Write(key);
    }
    TempFolder folder;
    QString path = folder.Path(QStringLiteral("Brightfold/Script Velkar.reg"));
};

TEST_F(SettingsTest, ReadsTheFolderTheModeAndTheRecentFiles) {
    Store("\"Path\"=\"/home/ann/\"\n\"StartUp\"=dword:00000002\n"
          "\"Reopen1\"=\"/home/ann/a.vlk\"\n\"Reopen2\"=\"/home/ann/b.cmd\"\n");
    EditorRun run;
    EXPECT_EQ(ReadFailure(run), QString());
    EXPECT_EQ(run.Folder(), QStringLiteral("/home/ann/"));
    EXPECT_EQ(run.settings.Number(Setting::StartUp), 2);
    EXPECT_EQ(run.Recent(0), QStringLiteral("/home/ann/a.vlk"));
    EXPECT_EQ(run.Recent(1), QStringLiteral("/home/ann/b.cmd"));
    EXPECT_EQ(run.Recent(2), QString());
}

TEST_F(SettingsTest, APathStoredAsANumberStopsTheReading) {
    Store("\"Path\"=dword:00000001\n\"StartUp\"=dword:00000002\n\"Reopen1\"=\"/a.vlk\"\n");
    EditorRun run;
    EXPECT_EQ(ReadFailure(run), QStringLiteral("Invalid data type for 'Path'"));
    EXPECT_EQ(run.Folder(), QString());
    EXPECT_EQ(run.settings.Number(Setting::StartUp), 0);
    EXPECT_EQ(run.Recent(0), QString());
    EXPECT_EQ(UnreadNames(run.settings),
              QStringList({"Path",       "StartUp",     "LineNumbers",   "ShowCommands",
                           "ShowSpaces", "Map",         "HighlightLine", "MapWidth",
                           "Zoom",       "Font",        "Maximized",     "WindowLeft",
                           "WindowTop",  "WindowWidth", "WindowHeight",  "SpeedwalkDialect",
                           "WorldMap1",  "WorldMap2",   "WorldMap3",     "WorldMap4",
                           "WorldMap5",  "Reopen1",     "Reopen2",       "Reopen3",
                           "Reopen4",    "Reopen5"}));
}

TEST_F(SettingsTest, AStartUpOfAnotherTypeIsIgnoredAndAnUnknownModeWrittenBack) {
    Store("\"StartUp\"=\"1\"\n\"Reopen1\"=\"/a.vlk\"\n");
    EditorRun run;
    EXPECT_EQ(ReadFailure(run), QString());
    EXPECT_EQ(run.settings.Number(Setting::StartUp), 0);
    EXPECT_EQ(run.Recent(0), QStringLiteral("/a.vlk"));

    Store("\"StartUp\"=dword:00000007\n");
    EditorRun seven;
    ReadFailure(seven);
    Exit(seven);
    RegistryKey again(path);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.ReadInteger(QStringLiteral("StartUp")), 7);
}

TEST_F(SettingsTest, AFirstRunCreatesTheKeyAndWritesEveryValue) {
    QDir(folder.Path(QStringLiteral("Brightfold"))).removeRecursively();
    EditorRun run;
    EXPECT_EQ(ReadFailure(run), QString());
    EXPECT_TRUE(QFile::exists(path));
    Exit(run);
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
                                   "\"Maximized\"=dword:00000001\n"
                                   "\"WindowLeft\"=dword:00000000\n"
                                   "\"WindowTop\"=dword:00000000\n"
                                   "\"WindowWidth\"=dword:00000000\n"
                                   "\"WindowHeight\"=dword:00000000\n"
                                   "\"SpeedwalkDialect\"=\"\"\n"
                                   "\"WorldMap1\"=\"\"\n\"WorldMap2\"=\"\"\n\"WorldMap3\"=\"\"\n"
                                   "\"WorldMap4\"=\"\"\n\"WorldMap5\"=\"\"\n"
                                   "\"Reopen1\"=\"\"\n\"Reopen2\"=\"\"\n\"Reopen3\"=\"\"\n"
                                   "\"Reopen4\"=\"\"\n\"Reopen5\"=\"\"\n");
}

TEST_F(SettingsTest, AValueThatCannotBeWrittenNamesIt) {
    Store("");
    EditorRun run;
    run.settings.Set(Setting::Path, QStringLiteral("/home/ann/a/long/folder/name/"));
    const QString message = RunWithFileSizeLimit(120, [&] { Exit(run); });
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
    EditorRun run;
    EXPECT_EQ(ReadFailure(run), QString());
    EXPECT_EQ(run.Folder(), QStringLiteral("/home/ann/"));
    EXPECT_EQ(run.Recent(0), QStringLiteral("/home/ann/a.vlk"));
    try {
        Exit(run);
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
        EditorRun run;
        RegistryKey key(c.store);
        EXPECT_EQ(FailureOf([&] { run.settings.Read(key); }),
                  QStringLiteral("Cannot read the settings in %1: %2").arg(c.store, c.reason))
            << c.name;
        EXPECT_EQ(FailureOf([&] { run.settings.Write(key); }),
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
    std::function<void(EditorRun&)> run;
    std::vector<std::pair<QString, QString>> expected; // value name, its line after the exit
};

TEST_F(SettingsTest, WhatCouldNotBeReadIsKeptUnlessSet) {
    const QByteArray badPath = "\"Path\"=dword:00000001\n\"StartUp\"=dword:00000002\n"
                               "\"Reopen1\"=\"/a.vlk\"\n\"Reopen2\"=\"/b.vlk\"\n";
    const KeptCase cases[] = {
        {"a path of another type keeps it, the mode and the recent files",
         badPath,
         [](EditorRun&) {},
         {{"Path", "dword:00000001"},
          {"StartUp", "dword:00000002"},
          {"Reopen1", "\"/a.vlk\""},
          {"Reopen2", "\"/b.vlk\""},
          {"Reopen3", "\"\""}}},
        {"a path of another type set in this run",
         badPath,
         [](EditorRun& run) {
             run.settings.Set(Setting::Path, QStringLiteral("/new/"));
             run.Record(QStringLiteral("/new/c.vlk"));
         },
         {{"Path", "\"/new/\""},
          {"StartUp", "dword:00000002"},
          {"Reopen1", "\"/new/c.vlk\""},
          {"Reopen2", "\"/a.vlk\""},
          {"Reopen3", "\"/b.vlk\""}}},
        {"a start-up mode of another type",
         "\"StartUp\"=\"1\"\n",
         [](EditorRun&) {},
         {{"StartUp", "\"1\""}, {"Path", "\"\""}}},
        {"a start-up mode of another type chosen again",
         "\"StartUp\"=\"1\"\n",
         [](EditorRun& run) { run.settings.Set(Setting::StartUp, 0); },
         {{"StartUp", "dword:00000000"}}},
        {"a recent file of another type while none was recorded",
         "\"Reopen1\"=\"/a.vlk\"\n\"Reopen2\"=dword:00000005\n",
         [](EditorRun&) {},
         {{"Reopen1", "\"/a.vlk\""}, {"Reopen2", "dword:00000005"}, {"Reopen3", "\"\""}}},
    };
    for (const KeptCase& c : cases) {
        Store(c.stored);
        EditorRun run;
        ReadFailure(run);
        c.run(run);
        Exit(run);
        for (const auto& [name, line] : c.expected)
            EXPECT_EQ(StoredLine(path, name), line) << c.name << ": " << name.toStdString();
    }
}

// Two copies of the editor: whichever closes last, the files each recorded are kept, newest
// run first.
TEST_F(SettingsTest, TwoCopiesKeepEachOthersRecentFiles) {
    for (bool firstClosesFirst : {true, false}) {
        Store("\"Reopen1\"=\"/old.vlk\"\n");
        EditorRun first, second;
        ReadFailure(first);
        ReadFailure(second);
        first.Record(QStringLiteral("/first.vlk"));
        second.Record(QStringLiteral("/second-a.vlk"));
        second.Record(QStringLiteral("/second-b.vlk"));
        EditorRun& early = firstClosesFirst ? first : second;
        EditorRun& late = firstClosesFirst ? second : first;
        Exit(early);
        Exit(late);
        EditorRun after;
        ReadFailure(after);
        const QStringList mine = firstClosesFirst
                                     ? QStringList{"/second-b.vlk", "/second-a.vlk", "/first.vlk"}
                                     : QStringList{"/first.vlk", "/second-b.vlk", "/second-a.vlk"};
        const RecentFileList recent = after.settings.RecentFiles();
        const QStringList read(recent.paths.begin(), recent.paths.end());
        EXPECT_EQ(read, mine + QStringList({"/old.vlk", ""})) << firstClosesFirst;
    }
}

// A value of the row's type other than its default.
QVariant Sample(const SettingRow& row) {
    if (IsText(row))
        return QStringLiteral("/home/ann/a \"quoted\" \\ name/");
    if (row.type == SettingType::Flag)
        return row.initial == 0;
    return qint32(1234);
}

// What the store holds where a value of another type is wanted.
QByteArray OfAnotherType(const SettingRow& row) { return IsText(row) ? "dword:00000007" : "\"7\""; }

TEST_F(SettingsTest, EveryValueSurvivesAWriteAndAReadBack) {
    for (std::size_t k = 0; k < SettingCount; ++k) {
        const SettingRow& row = SettingRows[k];
        QFile::remove(path);
        SettingValues written;
        written.Set(Setting(k), Sample(row));
        ASSERT_NE(written.Value(Setting(k)), SettingValues().Value(Setting(k)))
            << row.name.toString().toStdString();
        RegistryKey key(path);
        written.Write(key);
        SettingValues read;
        EXPECT_EQ(FailureOf([&] { read.Read(key); }), QString());
        for (std::size_t other = 0; other < SettingCount; ++other)
            EXPECT_EQ(read.Value(Setting(other)), written.Value(Setting(other)))
                << row.name.toString().toStdString() << " set, "
                << SettingRows[other].name.toString().toStdString() << " read";
    }
}

TEST_F(SettingsTest, EveryValueOfAnotherTypeIsWrittenBackAsStoredUnlessSet) {
    for (std::size_t k = 0; k < SettingCount; ++k) {
        const SettingRow& row = SettingRows[k];
        const QString name = row.name.toString();
        for (bool set : {false, true}) {
            Store('"' + name.toUtf8() + "\"=" + OfAnotherType(row) + '\n');
            SettingValues settings;
            RegistryKey key(path);
            EXPECT_EQ(FailureOf([&] { settings.Read(key); }),
                      row.unreadable == Unreadable::StopsReading
                          ? QStringLiteral("Invalid data type for '%1'").arg(name)
                          : QString())
                << name.toStdString();
            EXPECT_TRUE(settings.IsUnread(Setting(k))) << name.toStdString();
            if (set)
                settings.Set(Setting(k), Sample(row));
            settings.Write(key);
            if (set) {
                SettingValues back;
                back.Read(key);
                EXPECT_EQ(back.Value(Setting(k)), settings.Value(Setting(k))) << name.toStdString();
            } else {
                EXPECT_EQ(StoredLine(path, name), QString::fromUtf8(OfAnotherType(row)))
                    << name.toStdString();
            }
        }
    }
}

// Whatever follows a value hears of each change once, from a read as from a run's own.
TEST_F(SettingsTest, EveryChangeOfAValueIsToldOnce) {
    SettingValues stored;
    for (std::size_t k = 0; k < SettingCount; ++k)
        stored.Set(Setting(k), Sample(SettingRows[k]));
    RegistryKey key(path);
    stored.Write(key);

    std::vector<Setting> all;
    for (std::size_t k = 0; k < SettingCount; ++k)
        all.push_back(Setting(k));
    SettingValues settings;
    std::vector<Setting> told;
    QObject::connect(&settings, &SettingValues::Changed,
                     [&told](Setting setting) { told.push_back(setting); });
    settings.Read(key);
    EXPECT_EQ(told, all);
    told.clear();
    settings.Read(key);
    for (const Setting setting : all)
        settings.Set(setting, settings.Value(setting));
    EXPECT_TRUE(told.empty());
    for (const Setting setting : all)
        settings.Set(setting, SettingValues().Value(setting));
    EXPECT_EQ(told, all);
}

// A stored integer is taken as its value can be: a width is never negative, a flag is 1 or 0.
TEST_F(SettingsTest, StoredNumbersAreTakenAsTheirValuesCanBe) {
    struct Case {
        const char* name;
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"MapWidth", "dword:fffffffb", "dword:00000000"},
        {"Zoom", "dword:fffffffb", "dword:fffffffb"},
        {"ShowSpaces", "dword:00000007", "dword:00000001"},
        {"ShowCommands", "dword:00000000", "dword:00000000"},
    };
    for (const Case& c : cases) {
        Store(QByteArray("\"") + c.name + "\"=" + c.stored + '\n');
        EditorRun run;
        EXPECT_EQ(ReadFailure(run), QString()) << c.name;
        Exit(run);
        EXPECT_EQ(StoredLine(path, QString::fromLatin1(c.name)), QString::fromLatin1(c.written))
            << c.name;
    }
}

} // namespace
