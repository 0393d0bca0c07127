// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldWalk.h"

#include "document/CommandLookup.h"

#include <QCoreApplication>

LineMove MoveOfLine(QStringView line) {
    LineMove move;
    if (const CommandForm* form = FindCommand(line.utf16(), line.size())) {
        if (form->kind != StepKind::Put) {
            move.kind = LineMove::Kind::Compass;
            move.compass = CompassOf(Room{form->x, form->y, form->z});
            move.gait = Commands[form->row].gait;
        }
    } else if (!line.isEmpty()) {
        move.kind = LineMove::Kind::Special;
        move.text = line.toString();
    }
    return move;
}

int ExitTaken(const WorldMap& map, int room, const LineMove& move, bool& failed) {
    failed = false;
    if (move.kind == LineMove::Kind::Stay)
        return -1;
    const WorldRoom& at = map.rooms[size_t(room)];
    for (int k = at.firstExit; k < at.firstExit + at.exitCount; ++k) {
        const WorldExit& exit = map.exits[size_t(k)];
        const bool matches = move.kind == LineMove::Kind::Compass
                                 ? exit.compass == move.compass
                                 : exit.name == move.text || exit.command == move.text;
        if (matches && exit.landing >= 0)
            return k;
    }
    failed = move.kind == LineMove::Kind::Compass;
    return -1;
}

QString NoExitText(const WorldMap& map, int line, uint8_t compass, int room) {
    //: %1 is a line number, %2 a script's direction (n, sw, up ...), %3 a room's number and name.
    return QCoreApplication::translate("World", "Line %1: no exit \"%2\" from %3")
        .arg(line)
        .arg(CompassWord(compass), map.RoomText(room));
}

WorldWalk::WorldWalk(const WorldMap& map, int start) : map_(&map), start_(start) {}

void WorldWalk::Replace(int first, int count, std::vector<LineMove> moves) {
    const int added = int(moves.size());
    const int shift = added - count;
    const int oldFailed = failed_ < first + count ? -1 : failed_ + shift;
    const bool failedBefore = failed_ >= 0 && failed_ < first;
    if (count == added) {
        std::move(moves.begin(), moves.end(), moves_.begin() + first);
    } else {
        moves_.erase(moves_.begin() + first, moves_.begin() + first + count);
        moves_.insert(moves_.begin() + first, std::make_move_iterator(moves.begin()),
                      std::make_move_iterator(moves.end()));
        rooms_.erase(rooms_.begin() + first, rooms_.begin() + first + count);
        rooms_.insert(rooms_.begin() + first, size_t(added), -1);
    }
    if (failedBefore) {
        std::fill(rooms_.begin() + first, rooms_.begin() + first + added, -1);
        return;
    }
    // Walked again from the first line changed until it stands where it stood past the change;
    // from there on every line is as it was.
    int room = RoomBefore(first);
    int newFailed = -1;
    int line = first;
    for (; line < Lines(); ++line) {
        int next = -1;
        if (room >= 0) {
            bool failed = false;
            const int exit = ExitTaken(*map_, room, moves_[size_t(line)], failed);
            next = failed ? -1 : exit >= 0 ? map_->exits[size_t(exit)].landing : room;
            if (failed && newFailed < 0)
                newFailed = line;
        }
        if (line >= first + added && next == rooms_[size_t(line)])
            break;
        rooms_[size_t(line)] = next;
        room = next;
    }
    // A failure before the change was kept above; one the walk met again stands; one past
    // where the walk came back to its old rooms stays where it was.
    failed_ = newFailed >= 0 ? newFailed : oldFailed >= line ? oldFailed : -1;
}

QString WorldWalk::FailureText(int linesBefore) const {
    if (failed_ < 0)
        return QString();
    return NoExitText(*map_, failed_ + 1 + linesBefore, moves_[size_t(failed_)].compass,
                      RoomBefore(failed_));
}

WorldWalk WalkScript(const WorldMap& map, int start, const ScriptText& script) {
    std::vector<LineMove> moves;
    moves.reserve(size_t(script.Count()));
    script.ForEachRun(0, script.Count(),
                      [&moves](QStringView text) { moves.push_back(MoveOfLine(text)); });
    WorldWalk walk(map, start);
    walk.Replace(0, 0, std::move(moves));
    return walk;
}
