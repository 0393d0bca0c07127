// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "world/WorldMap.h"

#include <QString>
#include <vector>

// The way back of a script taken from the game's map rather than from the compass: for each step
// from room A to room B, the exit of B that leads back to A whatever its name, written as a line
// in the script's own form ("move sw", "move sneak sw" after a sneak, a special exit's command);
// where B has no exit back, the map's shortest way from B to A, exit weights counted. An exit to
// be avoided or a blocked one is never taken. The lines stand in reverse order, and lines that
// move nowhere are kept as they are, as Reverse Script keeps them.

// A line of the way back to tell in the kept report: one kept as it was, or the first of the
// lines of a step taken round (`roundSteps` steps). Numbered in the way back, from 1.
struct WorldWayBackNote {
    int line;
    QString text;
    int roundSteps = 0;
    bool operator==(const WorldWayBackNote&) const = default;
};

struct WorldWayBack {
    ScriptText script;
    std::vector<WorldWayBackNote> notes;
    int end = -1; // the room it ends in, the start room
};

// The way back of the script walked from room `start`. Fails, saying why, where the walk meets a
// line with no exit ("Line 12: no exit ...") or a step has no way back at all, lines numbered
// from 1 after `linesBefore`; and where the way back does not end in the start room.
WorldWayBack MakeWorldWayBack(const WorldMap& map, int start, const ScriptText& script,
                              int linesBefore = 0);

// "one-way, taken round by 3 steps", for the kept report.
QString RoundText(int steps);
// The kept report's text of a note: the line kept, or RoundText.
QString NoteText(const WorldWayBackNote& note);
