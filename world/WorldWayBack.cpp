// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldWayBack.h"

#include "world/WorldWalk.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <queue>

namespace {

struct Taken {
    int from;
    int to;
    Gait gait;
};

// The line that takes the exit in the script's form of the step it undoes.
QString LineFor(const WorldExit& exit, Gait gait) {
    const QString word = CompassWord(exit.compass);
    if (word.isEmpty())
        return exit.command;
    if (gait == Gait::Sneak)
        return QStringLiteral("move sneak ") + word;
    if (gait == Gait::Stairs && (exit.compass == Compass::Up || exit.compass == Compass::Down))
        return QStringLiteral("move go ") + word;
    return QStringLiteral("move ") + word;
}

uint8_t Opposite(uint8_t compass) {
    const auto swap = [compass](uint8_t a, uint8_t b) {
        return uint8_t(((compass & a) ? b : 0) | ((compass & b) ? a : 0));
    };
    return swap(Compass::North, Compass::South) | swap(Compass::East, Compass::West) |
           swap(Compass::Up, Compass::Down);
}

// Whether the line, walked from `from`, leads to `to`.
bool Leads(const WorldMap& map, const QString& line, int from, int to) {
    bool failed = false;
    const int exit = ExitTaken(map, from, MoveOfLine(line), failed);
    return exit >= 0 && map.exits[size_t(exit)].landing == to;
}

// The line of an exit of B straight back to A: the opposite way first, then any compass exit,
// then a special one; empty where there is none.
QString StraightBack(const WorldMap& map, int b, int a, uint8_t compassOut, Gait gait) {
    std::vector<const WorldExit*> back;
    for (const WorldExit& exit : map.ExitsOf(b))
        if (exit.landing == a && !exit.Avoided())
            back.push_back(&exit);
    std::stable_sort(back.begin(), back.end(), [compassOut](const auto* x, const auto* y) {
        const auto rank = [compassOut](const WorldExit* e) {
            return compassOut && e->compass == Opposite(compassOut) ? 0
                   : !CompassWord(e->compass).isEmpty()             ? 1
                                                                    : 2;
        };
        return rank(x) < rank(y);
    });
    for (const WorldExit* exit : back) {
        const QString line = LineFor(*exit, gait);
        if (Leads(map, line, b, a))
            return line;
    }
    return QString();
}

// The lines of the map's shortest way from `from` to `to` (Dijkstra over the exits' weights),
// each checked to lead where its exit does; empty where there is none.
QStringList RoundBy(const WorldMap& map, int from, int to, Gait gait) {
    const size_t rooms = map.rooms.size();
    std::vector<double> distance(rooms, std::numeric_limits<double>::infinity());
    std::vector<int> through(rooms, -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    distance[size_t(from)] = 0;
    queue.push({0, from});
    while (!queue.empty()) {
        const auto [d, room] = queue.top();
        queue.pop();
        if (room == to)
            break;
        if (d > distance[size_t(room)])
            continue;
        const WorldRoom& at = map.rooms[size_t(room)];
        for (int k = at.firstExit; k < at.firstExit + at.exitCount; ++k) {
            const WorldExit& exit = map.exits[size_t(k)];
            if (exit.landing < 0 || exit.Avoided() ||
                !Leads(map, LineFor(exit, gait), room, exit.landing))
                continue;
            const double next = d + exit.weight;
            if (next < distance[size_t(exit.landing)]) {
                distance[size_t(exit.landing)] = next;
                through[size_t(exit.landing)] = k;
                queue.push({next, exit.landing});
            }
        }
    }
    QStringList lines;
    if (through[size_t(to)] < 0)
        return lines;
    for (int room = to; room != from;) {
        const int k = through[size_t(room)];
        lines.prepend(LineFor(map.exits[size_t(k)], gait));
        room = map.exits[size_t(k)].from;
    }
    return lines;
}

QString NoWayBackText(const WorldMap& map, int line, int from, int to) {
    //: %1 is a line number, %2 and %3 rooms' numbers and names.
    return QCoreApplication::translate("World", "Line %1: no way back from %2 to %3")
        .arg(line)
        .arg(map.RoomText(from), map.RoomText(to));
}

} // namespace

WorldWayBack MakeWorldWayBack(const WorldMap& map, int start, const ScriptText& script,
                              int linesBefore) {
    const int lines = script.Count();
    std::vector<Taken> taken(size_t(lines), Taken{-1, -1, Gait::Walk});
    int room = start;
    for (int k = 0; k < lines; ++k) {
        const LineMove move = MoveOfLine(script.Line(k));
        bool failed = false;
        const int exit = ExitTaken(map, room, move, failed);
        if (failed)
            throw Failure(NoExitText(map, k + 1 + linesBefore, move.compass, room));
        if (exit < 0)
            continue;
        const int to = map.exits[size_t(exit)].landing;
        taken[size_t(k)] = {room, to, move.gait};
        room = to;
    }
    WorldWayBack back;
    const int end = room;
    QStringList out;
    for (int k = lines - 1; k >= 0; --k) {
        const Taken& step = taken[size_t(k)];
        if (step.from < 0) {
            const QString text = script.Line(k);
            if (!text.isEmpty())
                back.notes.push_back({int(out.size()) + 1, text});
            out << text;
            continue;
        }
        // An exit back into its own room needs no way back.
        if (step.to == step.from)
            continue;
        const LineMove move = MoveOfLine(script.Line(k));
        const QString straight = StraightBack(map, step.to, step.from, move.compass, step.gait);
        if (!straight.isEmpty()) {
            out << straight;
            continue;
        }
        const QStringList round = RoundBy(map, step.to, step.from, step.gait);
        if (round.isEmpty())
            throw Failure(NoWayBackText(map, k + 1 + linesBefore, step.to, step.from));
        back.notes.push_back({int(out.size()) + 1, round.first(), int(round.size())});
        out << round;
    }
    if (script.RunCount() > lines)
        out << QString();
    back.script = ScriptText::FromRuns(out);
    // Walked again from where the walk ends, the way back must end in the start room.
    room = end;
    for (const QString& line : out) {
        bool failed = false;
        const int exit = ExitTaken(map, room, MoveOfLine(line), failed);
        if (failed)
            break;
        if (exit >= 0)
            room = map.exits[size_t(exit)].landing;
    }
    if (room != start)
        throw Failure(QCoreApplication::translate(
                          "World", "The way back ends in %1, not in the start room %2")
                          .arg(map.RoomText(room), map.RoomText(start)));
    back.end = room;
    return back;
}

QString RoundText(int steps) {
    //: A step the map has no exit back for, in the kept report; %1 is a number of steps.
    return QCoreApplication::translate("World", "one-way, taken round by %1 steps").arg(steps);
}

QString NoteText(const WorldWayBackNote& note) {
    return note.roundSteps > 0 ? RoundText(note.roundSteps) : note.text;
}
