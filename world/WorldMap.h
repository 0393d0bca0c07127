// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"
#include "route/Route.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

// A game's own map, as a MUD client keeps it: rooms by number, each with its exits. Read as plain
// data; nothing in a map file is ever run.

// The compass as TinTin++ writes an exit's direction: a bit for each way, a diagonal the sum of
// its two. 0 is an exit of no compass direction, a special exit.
namespace Compass {
inline constexpr uint8_t North = 1, East = 2, South = 4, West = 8, Up = 16, Down = 32;
}
// The compass bits of a step of the grammar.
uint8_t CompassOf(const Room& by);
// The bits of a compass name ("n", "north", "ne", "northeast", "u", "up" ...), or 0.
uint8_t CompassNamed(QStringView name);
// The grammar's word for the bits ("n", "sw", "up" ...), or empty where the grammar has none.
QString CompassWord(uint8_t bits);

// An exit's flags, with TinTin++'s values: a hidden or invisible exit is walked as any other; the
// way back never takes an exit to be avoided or a blocked one.
namespace ExitFlag {
inline constexpr uint8_t Hide = 1, Avoid = 2, Invis = 4, Block = 8;
}
// TinTin++'s room flag of a spacer room, which a walk passes through to the room beyond.
inline constexpr uint32_t VoidRoomFlag = 8;

struct WorldExit {
    int from = -1;    // the room it is an exit of, an index into the rooms
    int to = -1;      // the room it leads into
    int landing = -1; // the room it leads to past any spacer rooms; -1 when it leads nowhere
    uint8_t compass = 0;
    uint8_t flags = 0;
    float weight = 1;
    QString name;
    QString command; // what is typed to take it: its name where the map gives no command
    bool Avoided() const { return (flags & (ExitFlag::Avoid | ExitFlag::Block)) != 0; }
};

struct WorldRoom {
    int number = 0;
    QString name;
    QString area;
    bool isVoid = false;
    int firstExit = 0;
    int exitCount = 0;
};

class WorldMap {
public:
    std::vector<WorldRoom> rooms;
    std::vector<WorldExit> exits;

    // The room of that number, as an index, or -1.
    int IndexOf(int number) const { return index_.value(number, -1); }
    std::span<const WorldExit> ExitsOf(int room) const {
        const WorldRoom& at = rooms[size_t(room)];
        return {exits.data() + at.firstExit, size_t(at.exitCount)};
    }
    // "3099 Temple Square"
    QString RoomText(int room) const;

private:
    friend class WorldBuilder;
    QHash<int, int> index_;
};

// A reader's failure: "line 12: an exit to room 7, which the map does not hold". The caller adds
// the file's name.
Failure MapFailure(int line, const QString& reason);

// Gathers a map as a reader finds it, a room and then its exits, each with the line it stands on.
class WorldBuilder {
public:
    void AddRoom(int number, const QString& name, const QString& area, bool isVoid, int line);
    // An exit of the room added last; `toNumber` is the number of the room it leads into.
    void AddExit(int toNumber, uint8_t compass, uint8_t flags, float weight, const QString& name,
                 const QString& command, int line);
    bool HasRoom() const { return !map_.rooms.empty(); }
    // The map, each exit led to its room and past spacer rooms; fails on an exit into a room the
    // map does not hold, and on a map of no room.
    WorldMap Finish(int lastLine);

private:
    WorldMap map_;
    std::vector<int> exitTargets_;
    std::vector<int> exitLines_;
};
