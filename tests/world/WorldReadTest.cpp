// SPDX-License-Identifier: GPL-3.0-or-later
#include "TownMaps.h"
#include "world/ReadWorld.h"

#include "FailureOf.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

const QStringList TinTinSummary = {
    "1 Path: n>2, down>12", "2 Temple Square: s>3, sw>1, e>5, climb tree>6, w>9, up>11",
    "3 Altar: n>2",         "4 (void): e>5, w>2",
    "5 Market: w>2, n>7",   "6 Treetop: climb down>2",
    "7 Well: e>8",          "8 Gate: s>5",
    "9 Garden: e>2!, n>10", "10 Shed: e>2",
    "11 Tower: down>2",     "12 Pit: ",
};

TEST(WorldMapRead, BothTinTinFormsGiveTheTown) {
    for (const QByteArray& bytes : {TinTinTown, PaddedTinTinTown()}) {
        const WorldMap map = ReadWorldBytes(bytes);
        EXPECT_EQ(Summary(map), TinTinSummary);
        EXPECT_EQ(map.rooms[0].area, QStringLiteral("Town"));
    }
}

TEST(WorldMapRead, AFieldKeepsItsNestedBracesAndEscapedOnes) {
    const WorldMap map = ReadWorldBytes("C 10\nR {1} {0} {} {Hall {of} \\{kings\\} \\\\ x} {}\n");
    EXPECT_EQ(map.rooms[0].name, QStringLiteral("Hall {of} {kings} \\ x"));
}

TEST(WorldMapRead, MudletsJsonGivesTheTownWithoutItsSpacerRoom) {
    const WorldMap map = ReadWorldBytes(MudletTown);
    QStringList expected = TinTinSummary;
    expected.removeAt(3);
    // The garden's lock blocks its way east, as the avoided exit does in TinTin++'s form.
    EXPECT_EQ(Summary(map), expected);
    EXPECT_EQ(map.rooms[1].area, QStringLiteral("Town"));
    EXPECT_EQ(map.exits[map.rooms[1].firstExit + 2].weight, 2.0f);
}

TEST(WorldMapRead, AFileIsNamedInItsFailure) {
    const TempFolder folder;
    const QString path = folder.Path(QStringLiteral("town.tt"));
    WriteBytes(path, "C 10\nR {1} {0} {} {Path}\nE {9} {n} {n} {1}\n");
    try {
        ReadWorldFile(path);
        FAIL() << "read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("Cannot read map ") + path);
        EXPECT_EQ(failure.Reason(),
                  QStringLiteral("line 3: an exit to room 9, which the map does not hold"));
    }
}

struct Damaged {
    const char* name;
    QByteArray bytes;
    const char* message;
};

class ADamagedMap : public testing::TestWithParam<Damaged> {};

TEST_P(ADamagedMap, FailsWithItsLineAndReason) {
    EXPECT_EQ(FailureOf([] { ReadWorldBytes(GetParam().bytes); }),
              QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ADamagedMap,
    testing::Values(
        Damaged{"neither", "hello\nworld\n",
                "line 1: neither a TinTin++ map nor a Mudlet JSON map"},
        Damaged{"empty", "", "line 1: neither a TinTin++ map nor a Mudlet JSON map"},
        Damaged{"no_room", "C 10\n#nop {none}", "line 2: the map holds no room"},
        Damaged{"field_cut_off", "C 10\nR {1} {0} {} {Pa", "line 2: a field is cut off"},
        Damaged{"nested_field_cut_off", "C 10\nR {1} {0} {} {Pa {th}\nE {1} {n} {n} {1}\n",
                "line 2: a field is cut off"},
        Damaged{"escaped_brace_cuts_off", "C 10\nR {1} {0} {} {Path\\}\n",
                "line 2: a field is cut off"},
        Damaged{"exit_to_no_room", "C 10\nR {1} {0} {} {Path}\nE {9} {n} {n} {1}\n",
                "line 3: an exit to room 9, which the map does not hold"},
        Damaged{"exit_to_no_room_crlf",
                "C 10\r\nR {1} {0} {} {Path}\r\n#nop\r\nE {9} {n} {n} {1}\r\n",
                "line 4: an exit to room 9, which the map does not hold"},
        Damaged{"exit_before_room", "C 10\nE {1} {n} {n} {1}\n", "line 2: an exit before any room"},
        Damaged{"room_twice", "C 10\nR {1} {0} {} {a}\nR {1} {0} {} {b}\n",
                "line 3: room 1 is there twice"},
        Damaged{"room_number", "C 10\nR {x1} {0} {} {a}\n",
                "line 2: room number \"x1\" is not a number"},
        Damaged{"exit_direction", "C 10\nR {1} {0} {} {a}\nE {1} {n} {n} {north}\n",
                "line 3: direction \"north\" is not a number"},
        Damaged{"room_fields", "C 10\nR {1} {0}\n", "line 2: 2 fields where 4 are needed"},
        Damaged{"exit_fields", "C 10\nR {1} {0} {} {a}\nE {1} {n}\n",
                "line 3: 2 fields where 4 are needed"},
        Damaged{"outside_braces", "C 10\nR {1} 0 {} {a}\n", "line 2: text outside the braces"},
        Damaged{"json_cut_off", "{\n  \"formatVersion\": 1.0,\n  \"areas\": [\n",
                "line 4: no valid JSON: unterminated array"},
        Damaged{"json_version", "{\"formatVersion\": 2.0, \"areas\": []}",
                "line 1: no Mudlet map of formatVersion 1"},
        Damaged{"json_no_areas", "{\"formatVersion\": 1.0}", "line 1: no \"areas\" list"},
        Damaged{"json_no_room", "{\"formatVersion\": 1.0, \"areas\": []}",
                "line 1: the map holds no room"},
        Damaged{"json_room_id",
                "{\"formatVersion\": 1.0, \"areas\": [{\"rooms\": [\n{\"id\": 1},\n"
                "{\"name\": \"x\"}]}]}",
                "line 3: a room without an \"id\""},
        Damaged{"json_exit_to_no_room",
                "{\"formatVersion\": 1.0, \"areas\": [{\"rooms\": [\n"
                "{\"id\": 1, \"name\": \"a\", \"exits\": [\n"
                "{\"exitId\": 1, \"name\": \"north\"},\n"
                "{\"exitId\": 4, \"name\": \"climb \\\"tree\\\" {up}\"}]}]}]}",
                "line 4: an exit to room 4, which the map does not hold"},
        Damaged{"json_exit_name",
                "{\"formatVersion\": 1.0, \"areas\": [{\"rooms\": [\n"
                "{\"id\": 1, \"exits\": [\n{\"exitId\": 1}]}]}]}",
                "line 3: an exit without a \"name\""}),
    [](const testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

} // namespace
