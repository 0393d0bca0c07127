// SPDX-License-Identifier: GPL-3.0-or-later
#include "TownMaps.h"
#include "cli/CommandLine.h"
#include "cli/WorldCommands.h"

#include "TempFolder.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

class WorldCommandLine : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(map_, TinTinTown);
        WriteBytes(script_, "#out\r\nmove n\r\nmove s\r\nlook");
    }
    CommandLine Read(const QStringList& arguments) {
        return ReadCommandLine(QStringList{"script-velkar"} + arguments);
    }
    TempFolder folder_;
    const QString map_ = folder_.Path(QStringLiteral("town.tt"));
    const QString script_ = folder_.Path(QStringLiteral("out.vlk"));
};

TEST_F(WorldCommandLine, WhereNamesTheRoomOfEachLineAndTheFirstFailingLine) {
    WriteBytes(script_, "#out\r\nmove n\r\nmove s\r\nmove w");
    const CommandLine line = Read({"--where", script_, "--world", map_, "--from", "1"});
    ASSERT_EQ(line.action, CommandLine::Action::WorldWhere);
    QString out, errors;
    QTextStream outStream(&out), errorStream(&errors);
    EXPECT_EQ(WhereOnTheWorld(line, outStream, errorStream), 1);
    EXPECT_EQ(out, QStringLiteral("2: 2 Temple Square\n3: 3 Altar\n"
                                  "Line 4: no exit \"w\" from 3 Altar\n"));
    EXPECT_EQ(errors, QString());
}

TEST_F(WorldCommandLine, AppliesTheWayBackOrLeavesTheFileUntouched) {
    const CommandLine line =
        Read({"--apply", "world-way-back", script_, "--world", map_, "--from", "1", "--report"});
    ASSERT_EQ(line.action, CommandLine::Action::WorldWayBack);
    QString errors;
    QTextStream errorStream(&errors);
    EXPECT_EQ(ApplyWorldWayBack(line, errorStream), 0);
    EXPECT_EQ(ReadBytes(script_), QByteArray("#out\r\nlook\r\nmove n\r\nmove sw"));
    EXPECT_EQ(errors, QStringLiteral("2: look\n"));

    WriteBytes(script_, "#out\r\nmove down\r\n");
    errors.clear();
    EXPECT_EQ(ApplyWorldWayBack(line, errorStream), 1);
    EXPECT_EQ(ReadBytes(script_), QByteArray("#out\r\nmove down\r\n"));
    EXPECT_TRUE(errors.contains(QStringLiteral("Line 2: no way back from 12 Pit to 1 Path")))
        << errors.toStdString();
}

TEST_F(WorldCommandLine, WritesToOutputAndNamesAMissingRoom) {
    const QString result = folder_.Path(QStringLiteral("back.vlk"));
    CommandLine line = Read(
        {"--apply", "world-way-back", script_, "--world", map_, "--from", "1", "--output", result});
    QString errors;
    QTextStream errorStream(&errors);
    EXPECT_EQ(ApplyWorldWayBack(line, errorStream), 0);
    EXPECT_EQ(ReadBytes(result), QByteArray("#out\r\nlook\r\nmove n\r\nmove sw"));
    line = Read({"--apply", "world-way-back", script_, "--world", map_, "--from", "99"});
    EXPECT_EQ(ApplyWorldWayBack(line, errorStream), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("holds no room 99"))) << errors.toStdString();
}

TEST_F(WorldCommandLine, RefusesTheMapsOptionsOutOfPlace) {
    for (const QStringList& arguments :
         QList<QStringList>{{"--where", "f", "--world", "m"},
                            {"--from", "1", "f"},
                            {"--apply", "world-way-back", "f"},
                            {"--apply", "world-way-back", "--apply", "reverse", "f", "--world", "m",
                             "--from", "1"},
                            {"--world", "m", "--from", "1", "f"},
                            {"--where", "--world", "m", "--from", "1"}})
        EXPECT_EQ(Read(arguments).action, CommandLine::Action::Error)
            << arguments.join(u' ').toStdString();
}

} // namespace
