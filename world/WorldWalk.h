// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Grammar.h"
#include "document/ScriptText.h"
#include "world/WorldMap.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// A script walked on a game's map, room by room: each line matched against the exits of the room
// it stands in.

// What a line is to that walk: a move of the grammar ("move n", "move sneak n", "move go up")
// takes the room's exit of that compass direction; any other line not empty takes the exit of
// that name or command ("climb tree") where the room has one and stays where it is otherwise;
// a put and an empty line stay.
struct LineMove {
    enum class Kind : uint8_t { Stay, Compass, Special };
    Kind kind = Kind::Stay;
    uint8_t compass = 0;
    Gait gait = Gait::Walk;
    QString text; // a special line's
};
LineMove MoveOfLine(QStringView line);

// The exit (an index into the map's exits) the move takes out of the room, or -1. `failed` is set
// when a compass move finds no such exit, or one that leads nowhere past spacer rooms.
int ExitTaken(const WorldMap& map, int room, const LineMove& move, bool& failed);

// "Line 12: no exit "w" from 3099 Temple Square"; `line` from 1.
QString NoExitText(const WorldMap& map, int line, uint8_t compass, int room);

// The walk of a script's lines from a start room, kept line by line as the lines are edited: an
// edit walks again from its first line only until the walk stands where it stood before in the
// lines after it, so that a key costs the lines whose room it changes, not the script. Most keys
// change no room (measured at 1,000,000 lines: 0.04 µs); one that shifts every later room costs
// about 4 ns a line after it (1.9 ms from the middle). Replacing lines one for one costs nothing
// more; inserting or deleting lines moves the later lines' state in memory too, 36 bytes a line
// (0.6 ms from the middle).
class WorldWalk {
public:
    WorldWalk(const WorldMap& map, int start);
    // `count` lines from line `first` (from 0) are replaced by lines of these moves.
    void Replace(int first, int count, std::vector<LineMove> moves);
    int Lines() const { return int(moves_.size()); }
    int Start() const { return start_; }
    // The room the walk stands in after line `line` (from 0); -1 from the first failing line on.
    int RoomAfter(int line) const { return rooms_[size_t(line)]; }
    int RoomBefore(int line) const { return line == 0 ? start_ : rooms_[size_t(line - 1)]; }
    // The first line (from 0) that tries an exit its room does not have, or -1.
    int FailedLine() const { return failed_; }
    // Its message, lines numbered from 1 after `linesBefore` (a file's header).
    QString FailureText(int linesBefore = 0) const;

private:
    const WorldMap* map_;
    int start_;
    std::vector<LineMove> moves_;
    std::vector<int> rooms_;
    int failed_ = -1;
};

// The walk of a whole script.
WorldWalk WalkScript(const WorldMap& map, int start, const ScriptText& script);
