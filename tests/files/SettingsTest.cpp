// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"

#include "FailureOf.h"
#include "FileFailures.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/RegistryKey.h"

#include <QDir>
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
    ASSERT_TRUE(WriteSettings(key, seven));
    RegistryKey again(path);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.ReadInteger(QStringLiteral("StartUp")), 7);
}

TEST_F(SettingsTest, AFirstRunCreatesTheKeyAndWritesTheSevenValues) {
    QDir(folder.Path(QStringLiteral("Brightfold"))).removeRecursively();
    EditorState state;
    EXPECT_EQ(ReadFailure(state), QString());
    EXPECT_TRUE(QFile::exists(path));
    RegistryKey key(path);
    ASSERT_TRUE(WriteSettings(key, state));
    EXPECT_EQ(ReadBytes(path), "Windows Registry Editor Version 5.00\n\n" + Key +
                                   "\"Path\"=\"\"\n\"StartUp\"=dword:00000000\n"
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

TEST_F(SettingsTest, AFolderThatCannotBeWrittenMeansNoKey) {
    const QString settings = folder.Path(QStringLiteral("Brightfold"));
    Store("\"Path\"=\"/home/ann/\"\n");
    const QByteArray before = ReadBytes(path);
    TmpfsMount readOnly(settings, QStringLiteral("ro"));
    if (!readOnly.Mounted())
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs";
    EditorState state;
    EXPECT_EQ(ReadFailure(state), QString());
    EXPECT_EQ(state.LastFolder, QString());
    RegistryKey key(path);
    EXPECT_FALSE(WriteSettings(key, state));
}

} // namespace
