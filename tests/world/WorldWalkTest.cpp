// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldWalk.h"
#include "TownMaps.h"
#include "world/ReadWorld.h"
#include "world/WorldWayBack.h"

#include "FailureOf.h"
#include "Lines.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>

namespace {

const WorldMap& Town() {
    static const WorldMap map = ReadWorldBytes(TinTinTown);
    return map;
}

int Number(const WorldMap& map, int room) { return room < 0 ? -1 : map.rooms[size_t(room)].number; }

TEST(WorldWalk, ReachesARoomALineAndStopsAtTheFirstLineWithNoExit) {
    const ScriptText script =
        ScriptOf({"move n", "move e", "look", "put w", "move n", "climb tree", "move w", "move n"});
    const WorldWalk walk = WalkScript(Town(), Town().IndexOf(1), script);
    std::vector<int> reached;
    for (int k = 0; k < walk.Lines(); ++k)
        reached.push_back(Number(Town(), walk.RoomAfter(k)));
    // Past the spacer room to the market; "look", the put and "climb tree" where no tree is stay.
    EXPECT_EQ(reached, (std::vector<int>{2, 5, 5, 5, 7, 7, -1, -1}));
    EXPECT_EQ(walk.FailedLine(), 6);
    EXPECT_EQ(walk.FailureText(), QStringLiteral("Line 7: no exit \"w\" from 7 Well"));
    EXPECT_EQ(walk.FailureText(1), QStringLiteral("Line 8: no exit \"w\" from 7 Well"));
}

// A spacer room goes on the way it was entered, or round a bend by its other exit; one that
// leads on no way, or spacer rooms in a ring, lead nowhere.
TEST(WorldWalk, PassesThroughSpacerRoomsOrFindsNoExit) {
    const WorldMap map = ReadWorldBytes("C 10\n"
                                        "R {1} {0} {} {Hall}\n"
                                        "E {2} {e} {e} {2}\nE {4} {n} {n} {1}\nE {6} {s} {s} {4}\n"
                                        "R {2} {8} {} {}\nE {1} {w} {w} {8}\nE {3} {n} {n} {1}\n"
                                        "R {3} {0} {} {Tower}\n"
                                        "R {4} {8} {} {}\nE {5} {n} {n} {1}\n"
                                        "R {5} {8} {} {}\nE {4} {n} {n} {1}\n"
                                        "R {6} {8} {} {}\n");
    const int hall = map.IndexOf(1);
    EXPECT_EQ(Number(map, WalkScript(map, hall, ScriptOf({"move e"})).RoomAfter(0)), 3);
    for (const char* line : {"move n", "move s"})
        EXPECT_EQ(
            WalkScript(map, hall, ScriptOf({line})).FailureText(),
            QStringLiteral("Line 1: no exit \"%1\" from 1 Hall").arg(QLatin1String(line + 5)));
}

TEST(WorldWalk, TakesASpecialExitByItsNameOrItsCommand) {
    for (const char* line : {"climb tree", "tree"}) {
        const WorldWalk walk = WalkScript(Town(), Town().IndexOf(2), ScriptOf({line}));
        EXPECT_EQ(Number(Town(), walk.RoomAfter(0)), 6) << line;
    }
}

struct WayBackCase {
    const char* name;
    QStringList lines;
    QStringList back;
    std::vector<WorldWayBackNote> notes;
};

class AWayBack : public testing::TestWithParam<WayBackCase> {};

TEST_P(AWayBack, IsTakenFromTheMap) {
    const WorldWayBack back =
        MakeWorldWayBack(Town(), Town().IndexOf(1), ScriptOf(GetParam().lines));
    EXPECT_EQ(LinesOf(back.script), GetParam().back);
    EXPECT_EQ(back.notes, GetParam().notes);
    EXPECT_EQ(back.end, Town().IndexOf(1));
}

// The cases the kept report and the manual's table show, from the path (room 1).
INSTANTIATE_TEST_SUITE_P(
    Town, AWayBack,
    testing::Values(
        WayBackCase{"asymmetric", {"move n", "move s"}, {"move n", "move sw"}, {}},
        WayBackCase{"sneak", {"move sneak n"}, {"move sneak sw"}, {}},
        WayBackCase{"special", {"move n", "climb tree"}, {"climb down", "move sw"}, {}},
        WayBackCase{"void", {"move n", "move e"}, {"move w", "move sw"}, {}},
        WayBackCase{"stairs", {"move n", "move go up"}, {"move go down", "move sw"}, {}},
        WayBackCase{"one_way",
                    {"move n", "move e", "move n"},
                    {"move e", "move s", "move w", "move sw"},
                    {{1, "move e", 2}}},
        WayBackCase{
            "avoided", {"move n", "move w"}, {"move n", "move e", "move sw"}, {{1, "move n", 2}}},
        WayBackCase{"kept",
                    {"move n", "look", "put s", "climb tree"},
                    {"climb down", "put s", "look", "move sw"},
                    {{2, "put s"}, {3, "look"}}}),
    [](const testing::TestParamInfo<WayBackCase>& info) { return std::string(info.param.name); });

TEST(WorldWayBack, FailsWhereAStepHasNoWayBackOrTheWalkNoExit) {
    const int path = Town().IndexOf(1);
    EXPECT_EQ(FailureOf([&] {
                  MakeWorldWayBack(Town(), path, ScriptOf({"move n", "move down"}));
              }),
              QStringLiteral("Line 2: no exit \"down\" from 2 Temple Square"));
    EXPECT_EQ(FailureOf([&] {
                  MakeWorldWayBack(Town(), path, ScriptOf({"look", "move down"}), 1);
              }),
              QStringLiteral("Line 3: no way back from 12 Pit to 1 Path"));
}

// A map at random: `rooms` rooms, each with a few exits of a compass direction or a special one,
// some to be avoided, no spacer room.
WorldMap RandomMap(std::mt19937& random, int rooms) {
    static const QStringList specials = {"climb tree", "enter portal", "push wall"};
    WorldBuilder builder;
    for (int room = 1; room <= rooms; ++room) {
        builder.AddRoom(room, QStringLiteral("Room %1").arg(room), {}, false, room);
        const int exits = int(random() % 5);
        for (int k = 0; k < exits; ++k) {
            const int to = 1 + int(random() % rooms);
            const uint8_t flags = random() % 6 == 0 ? ExitFlag::Avoid : 0;
            if (random() % 4 == 0) {
                const QString name = specials[qsizetype(random() % 3)];
                builder.AddExit(to, 0, flags, 1, name, name, room);
            } else {
                static const uint8_t compass[] = {1, 2, 4, 8, 3, 9, 6, 12, 16, 32};
                const uint8_t bits = compass[random() % 10];
                builder.AddExit(to, bits, flags, 1, CompassWord(bits), {}, room);
            }
        }
    }
    return builder.Finish(rooms);
}

// The walk written plainly: the first exit of the room the line names, by its direction for a
// line of the grammar, by its name for another.
struct ModelWalk {
    std::vector<int> rooms; // after each line, -1 from the failing line on
    int failed = -1;
};
ModelWalk WalkModel(const WorldMap& map, int start, const QStringList& lines) {
    static const QStringList moves = {"move ", "move sneak ", "move go "};
    ModelWalk walk;
    int room = start;
    for (int k = 0; k < lines.size(); ++k) {
        QString line = lines[k];
        bool compass = false;
        for (const QString& move : moves)
            if (line.startsWith(move) && CompassNamed(line.mid(move.size())) &&
                line.mid(move.size()).size() <= 4) {
                compass = true;
                line = line.mid(move.size());
            }
        int next = compass && walk.failed < 0 ? -1 : room;
        if (walk.failed < 0)
            for (const WorldExit& exit : map.ExitsOf(room))
                if (compass ? exit.compass == CompassNamed(line) : exit.command == line) {
                    next = exit.to;
                    break;
                }
        if (next < 0 && walk.failed < 0)
            walk.failed = k;
        room = walk.failed >= 0 ? -1 : next;
        walk.rooms.push_back(room);
    }
    return walk;
}

// Whether a line can take the exit: the first of its room of its direction, or of its name.
bool Takeable(const WorldMap& map, int room, const WorldExit& exit) {
    for (const WorldExit& other : map.ExitsOf(room)) {
        if (&other == &exit)
            return true;
        if (exit.compass ? other.compass == exit.compass : other.command == exit.command)
            return false;
    }
    return false;
}

// The fewest steps from one room to another by exits a line takes and not to be avoided
// (breadth first), or -1.
int StepsBetween(const WorldMap& map, int from, int to) {
    std::vector<int> steps(map.rooms.size(), -1);
    std::deque<int> queue = {from};
    steps[size_t(from)] = 0;
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        for (const WorldExit& exit : map.ExitsOf(room))
            if (!exit.Avoided() && Takeable(map, room, exit) && steps[size_t(exit.to)] < 0) {
                steps[size_t(exit.to)] = steps[size_t(room)] + 1;
                queue.push_back(exit.to);
            }
    }
    return steps[size_t(to)];
}

QStringList RandomLines(std::mt19937& random, int count) {
    static const QStringList pool = {"move n",       "move e",        "move s",       "move w",
                                     "move ne",      "move nw",       "move se",      "move sw",
                                     "move up",      "move down",     "move sneak n", "move go up",
                                     "move go down", "move sneak sw", "put n",        "look",
                                     "climb tree",   "enter portal",  "push wall"};
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << pool[qsizetype(random() % pool.size())];
    return lines;
}

// A walk over the map: mostly a line for an exit of the room it stands in, in one of the
// script's forms, now and then any line.
QStringList LinesOn(const WorldMap& map, int start, std::mt19937& random, int count) {
    QStringList lines;
    int room = start;
    for (int k = 0; k < count; ++k) {
        const std::span<const WorldExit> exits = map.ExitsOf(room);
        if (exits.empty() || random() % 8 == 0) {
            lines << RandomLines(random, 1);
            const ModelWalk walk = WalkModel(map, start, lines);
            if (walk.failed >= 0)
                break;
            room = walk.rooms.back();
            continue;
        }
        const WorldExit& exit = exits[random() % exits.size()];
        const QString word = CompassWord(exit.compass);
        const bool vertical = exit.compass == Compass::Up || exit.compass == Compass::Down;
        lines << (word.isEmpty()                  ? exit.command
                  : random() % 3 == 0             ? QStringLiteral("move sneak ") + word
                  : vertical && random() % 2 == 0 ? QStringLiteral("move go ") + word
                                                  : QStringLiteral("move ") + word);
        room = WalkModel(map, start, lines).rooms.back();
    }
    return lines;
}

std::vector<int> RoomsOf(const WorldWalk& walk) {
    std::vector<int> rooms;
    for (int k = 0; k < walk.Lines(); ++k)
        rooms.push_back(walk.RoomAfter(k));
    return rooms;
}

TEST(WorldWalk, OnRandomMapsIsTheModelsWalkAndItsWayBackEndsInTheStartRoom) {
    std::mt19937 random(48);
    int ways = 0, rounds = 0, none = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const WorldMap map = RandomMap(random, 2 + int(random() % 12));
        const int start = int(random() % map.rooms.size());
        const QStringList lines = trial % 4 == 0 ? RandomLines(random, int(random() % 12))
                                                 : LinesOn(map, start, random, int(random() % 12));
        const ModelWalk model = WalkModel(map, start, lines);
        const WorldWalk walk = WalkScript(map, start, ScriptOf(lines));
        ASSERT_EQ(RoomsOf(walk), model.rooms) << lines.join(u'|').toStdString();
        ASSERT_EQ(walk.FailedLine(), model.failed);
        if (model.failed >= 0)
            continue;
        // Each step has a way back where the model finds a way between its rooms.
        bool backExists = true;
        // A line that takes no exit on the way out is kept, and may take one on the way back.
        bool keptSpecial = false;
        int room = start;
        for (int k = 0; k < lines.size(); ++k) {
            if (model.rooms[size_t(k)] != room)
                backExists = backExists && StepsBetween(map, model.rooms[size_t(k)], room) >= 0;
            else
                keptSpecial = keptSpecial || !lines[k].startsWith(QLatin1String("move"));
            room = model.rooms[size_t(k)];
        }
        try {
            const WorldWayBack back = MakeWorldWayBack(map, start, ScriptOf(lines));
            ASSERT_TRUE(backExists);
            const ModelWalk home = WalkModel(map, room, LinesOf(back.script));
            ASSERT_EQ(home.failed, -1);
            ASSERT_EQ(home.rooms.empty() ? room : home.rooms.back(), start);
            ++ways;
            for (const WorldWayBackNote& note : back.notes)
                rounds += note.roundSteps > 0 ? 1 : 0;
        } catch (const Failure& failure) {
            const bool endsElsewhere =
                failure.Message().startsWith(QLatin1String("The way back ends"));
            ASSERT_TRUE(!backExists || (keptSpecial && endsElsewhere))
                << failure.Message().toStdString();
            none += endsElsewhere ? 0 : 1;
        }
    }
    // The trials met each outcome.
    EXPECT_GT(ways, 0);
    EXPECT_GT(rounds, 0);
    EXPECT_GT(none, 0);
}

TEST(WorldWalk, EditedLineByLineIsTheWalkOfTheEditedScript) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 100; ++trial) {
        const WorldMap map = RandomMap(random, 2 + int(random() % 6));
        const int start = int(random() % map.rooms.size());
        QStringList lines = RandomLines(random, 1 + int(random() % 30));
        WorldWalk walk = WalkScript(map, start, ScriptOf(lines));
        for (int edit = 0; edit < 20; ++edit) {
            const int first = int(random() % (lines.size() + 1));
            const int count = int(random() % (lines.size() - first + 1));
            const QStringList added = RandomLines(random, int(random() % 3));
            std::vector<LineMove> moves;
            for (const QString& line : added)
                moves.push_back(MoveOfLine(line));
            walk.Replace(first, count, std::move(moves));
            lines = lines.mid(0, first) + added + lines.mid(first + count);
            const ModelWalk model = WalkModel(map, start, lines);
            ASSERT_EQ(RoomsOf(walk), model.rooms);
            ASSERT_EQ(walk.FailedLine(), model.failed);
        }
    }
}

} // namespace
