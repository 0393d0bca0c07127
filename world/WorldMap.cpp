// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldMap.h"

#include <QCoreApplication>
#include <array>
#include <string_view>
#include <vector>

namespace {

struct CompassName {
    uint8_t bits;
    std::string_view word; // the grammar's
    std::string_view longName;
    std::string_view shortName;
};
constexpr std::array<CompassName, 10> CompassNames = {{
    {Compass::North, "n", "north", "n"},
    {Compass::East, "e", "east", "e"},
    {Compass::South, "s", "south", "s"},
    {Compass::West, "w", "west", "w"},
    {Compass::North | Compass::East, "ne", "northeast", "ne"},
    {Compass::North | Compass::West, "nw", "northwest", "nw"},
    {Compass::South | Compass::East, "se", "southeast", "se"},
    {Compass::South | Compass::West, "sw", "southwest", "sw"},
    {Compass::Up, "up", "up", "u"},
    {Compass::Down, "down", "down", "d"},
}};

bool Same(QStringView text, std::string_view word) {
    return text == QLatin1StringView(word.data(), qsizetype(word.size()));
}

// The exit a spacer room is left by when entered by exit `in`: the one on the same way where
// it goes on that way, else of a spacer room of two exits the one it was not entered by; -1 for
// none.
int OnwardExit(const WorldMap& map, const WorldExit& in) {
    const WorldRoom& room = map.rooms[size_t(in.to)];
    for (int k = room.firstExit; k < room.firstExit + room.exitCount; ++k)
        if (in.compass != 0 && map.exits[size_t(k)].compass == in.compass)
            return k;
    if (room.exitCount != 2)
        return -1;
    return map.exits[size_t(room.firstExit)].to == in.from ? room.firstExit + 1 : room.firstExit;
}

// Where each exit leads once past the spacer rooms: -1 when a spacer room leads on no way, or
// spacer rooms lead round in a ring. Each exit is followed once, so that a long chain of spacer
// rooms costs its length, not its length for every exit into it.
void LeadPastVoids(WorldMap& map) {
    constexpr int Unknown = -2, Following = -3;
    for (WorldExit& exit : map.exits)
        exit.landing = map.rooms[size_t(exit.to)].isVoid ? Unknown : exit.to;
    std::vector<int> chain;
    for (size_t first = 0; first < map.exits.size(); ++first) {
        int k = int(first);
        while (map.exits[size_t(k)].landing == Unknown) {
            map.exits[size_t(k)].landing = Following;
            chain.push_back(k);
            k = OnwardExit(map, map.exits[size_t(k)]);
            if (k < 0)
                break;
        }
        const int landing =
            k < 0 || map.exits[size_t(k)].landing == Following ? -1 : map.exits[size_t(k)].landing;
        for (const int followed : chain)
            map.exits[size_t(followed)].landing = landing;
        chain.clear();
    }
}

} // namespace

uint8_t CompassOf(const Room& by) {
    uint8_t bits = 0;
    if (by.y > 0)
        bits |= Compass::North;
    if (by.y < 0)
        bits |= Compass::South;
    if (by.x > 0)
        bits |= Compass::East;
    if (by.x < 0)
        bits |= Compass::West;
    if (by.z > 0)
        bits |= Compass::Up;
    if (by.z < 0)
        bits |= Compass::Down;
    return bits;
}

uint8_t CompassNamed(QStringView name) {
    for (const CompassName& compass : CompassNames)
        if (Same(name, compass.longName) || Same(name, compass.shortName))
            return compass.bits;
    return 0;
}

QString CompassWord(uint8_t bits) {
    for (const CompassName& compass : CompassNames)
        if (compass.bits == bits)
            return QLatin1StringView(compass.word.data(), qsizetype(compass.word.size()));
    return QString();
}

QString WorldMap::RoomText(int room) const {
    const WorldRoom& at = rooms[size_t(room)];
    return at.name.isEmpty() ? QString::number(at.number)
                             : QStringLiteral("%1 %2").arg(at.number).arg(at.name);
}

Failure MapFailure(int line, const QString& reason) {
    //: %1 is a line number of a map file, %2 what is wrong there.
    return Failure(QCoreApplication::translate("World", "line %1: %2").arg(line).arg(reason));
}

void WorldBuilder::AddRoom(int number, const QString& name, const QString& area, bool isVoid,
                           int line) {
    if (map_.index_.contains(number))
        throw MapFailure(
            line, QCoreApplication::translate("World", "room %1 is there twice").arg(number));
    map_.index_.insert(number, int(map_.rooms.size()));
    WorldRoom& room = map_.rooms.emplace_back();
    room.number = number;
    room.name = name;
    room.area = area;
    room.isVoid = isVoid;
    room.firstExit = int(map_.exits.size());
}

void WorldBuilder::AddExit(int toNumber, uint8_t compass, uint8_t flags, float weight,
                           const QString& name, const QString& command, int line) {
    if (map_.rooms.empty())
        throw MapFailure(line, QCoreApplication::translate("World", "an exit before any room"));
    WorldExit& exit = map_.exits.emplace_back();
    exit.compass = compass ? compass : CompassNamed(name);
    exit.flags = flags;
    exit.weight = weight > 0 ? weight : 1;
    exit.name = name;
    exit.command = command.isEmpty() ? name : command;
    ++map_.rooms.back().exitCount;
    exitTargets_.push_back(toNumber);
    exitLines_.push_back(line);
}

WorldMap WorldBuilder::Finish(int lastLine) {
    if (map_.rooms.empty())
        throw MapFailure(lastLine, QCoreApplication::translate("World", "the map holds no room"));
    for (size_t k = 0; k < map_.exits.size(); ++k) {
        map_.exits[k].to = map_.IndexOf(exitTargets_[k]);
        if (map_.exits[k].to < 0)
            throw MapFailure(exitLines_[k],
                             QCoreApplication::translate(
                                 "World", "an exit to room %1, which the map does not hold")
                                 .arg(exitTargets_[k]));
    }
    for (int room = 0; room < int(map_.rooms.size()); ++room) {
        const WorldRoom& at = map_.rooms[size_t(room)];
        for (int k = at.firstExit; k < at.firstExit + at.exitCount; ++k)
            map_.exits[size_t(k)].from = room;
    }
    LeadPastVoids(map_);
    exitTargets_.clear();
    exitLines_.clear();
    return std::move(map_);
}
