// SPDX-License-Identifier: GPL-3.0-or-later
// The exit pairs and preparing lines in the settings store, one value a row.
#include "files/SettingValues.h"

#include "TempFolder.h"
#include "platform/RegistryKey.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QByteArray Head = "Windows Registry Editor Version 5.00\n\n"
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n";

class ExitSettings : public testing::Test {
protected:
    ExitSettings() { QDir().mkpath(folder.Path(QStringLiteral("Brightfold"))); }
    WayBackRules Read() {
        RegistryKey key(path);
        SettingValues settings;
        settings.Read(key);
        RegistryKey alone(path);
        EXPECT_EQ(ReadExitRules(alone), settings.ExitRules());
        return settings.ExitRules();
    }
    void Write(const WayBackRules& rules) {
        RegistryKey key(path);
        SettingValues settings;
        settings.Read(key);
        settings.SetExitRules(rules);
        settings.Write(key);
    }
    TempFolder folder;
    QString path = folder.Path(QStringLiteral("Brightfold/Script Velkar.reg"));
};

const WayBackRules Stored({{QStringLiteral("climb tree"), QStringLiteral("climb down")},
                           {QStringLiteral("jump pit"), QString()}},
                          {QStringLiteral("open (dir) door"), QStringLiteral("unlock gate")});

TEST_F(ExitSettings, AreReadAsTheyWereWritten) {
    Write(Stored);
    EXPECT_EQ(Read(), Stored);
    EXPECT_TRUE(ReadBytes(path).contains("\"ExitPair1\"=\"climb tree\tclimb down\"\n"
                                         "\"ExitPair2\"=\"jump pit\"\n"));
    // Fewer rows end the table where it held more.
    Write(WayBackRules({{QStringLiteral("a"), QStringLiteral("b")}}, {}));
    EXPECT_EQ(Read(), WayBackRules({{QStringLiteral("a"), QStringLiteral("b")}}, {}));
}

TEST_F(ExitSettings, UnreadableRowsArePassedOverAndKeptAsStored) {
    WriteBytes(path, Head + "\"ExitPair1\"=dword:00000001\n"
                            "\"ExitPair2\"=\"climb tree\tclimb down\"\n"
                            "\"ExitPair3\"=\"a\tb\tc\"\n"
                            "\"ExitPair4\"=\"jump pit\"\n"
                            "\"PrepareRule1\"=\"open (dir) door\"\n"
                            "\"PrepareRule3\"=\"never read: no row 2\"\n");
    EXPECT_EQ(Read(), WayBackRules({{QStringLiteral("climb tree"), QStringLiteral("climb down")},
                                    {QStringLiteral("jump pit"), QString()}},
                                   {QStringLiteral("open (dir) door")}));
    Write(WayBackRules({{QStringLiteral("x"), QStringLiteral("y")}}, {}));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.contains("\"ExitPair1\"=dword:00000001\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"ExitPair2\"=\"x\ty\"\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"ExitPair3\"=\"a\tb\tc\"\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"ExitPair4\"=\"\"\n")) << bytes.toStdString();
    EXPECT_EQ(Read(), WayBackRules({{QStringLiteral("x"), QStringLiteral("y")}}, {}));
}

TEST_F(ExitSettings, StayAsStoredUnlessSet) {
    const QByteArray bytes = Head + "\"ExitPair1\"=\"climb tree\tclimb down\"\n";
    WriteBytes(path, bytes);
    RegistryKey key(path);
    SettingValues settings;
    settings.Read(key);
    settings.Write(key);
    EXPECT_TRUE(ReadBytes(path).contains("\"ExitPair1\"=\"climb tree\tclimb down\"\n"));
    EXPECT_FALSE(ReadBytes(path).contains("PrepareRule"));
}

} // namespace
