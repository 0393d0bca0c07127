// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Grammar.h"
#include "document/ScriptText.h"
#include "document/WayBackRules.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <string_view>
#include <vector>

// The walk a script describes: one room a step on a floor's grid, or a floor up or down.

// A room: x to the east, y to the north, z up a floor.
struct Room {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const Room&) const = default;
    Room operator+(const Room& other) const { return {x + other.x, y + other.y, z + other.z}; }
};

// Eight bytes a step, since a long script has a million of them.
struct Step {
    int line; // from 1
    StepKind kind;
    signed char x, y, z; // the way it leads: one room or one floor
    Room By() const { return {x, y, z}; }
};

// A line that is a step: a command of the grammar, or the same with "put" for "move" (Turbo
// Scripting's puts lead where the moves did); its kind and the way it leads.
struct LineStep {
    StepKind kind;
    Room by;
};
std::optional<LineStep> StepOfLine(QStringView line);
// The same of a line of UTF-8.
std::optional<LineStep> StepOfUtf8Line(std::string_view line);

// A line of the exit pairs ("climb tree"): a step of its own kind, after the grammar's three. It
// leads to a room the grid cannot place, so it leads nowhere on it and is drawn where it stands.
inline constexpr StepKind PairStep = StepKind::Pair;
// The same with the exit pairs: a line of one of them, one-way or two-way, is a pair step.
std::optional<LineStep> StepOfLine(QStringView line, const WayBackRules& rules);
std::optional<LineStep> StepOfUtf8Line(std::string_view line, const WayBackRules& rules);

struct Route {
    std::vector<Step> steps;
    std::vector<int> otherLines; // the lines, not empty, that are no step, from 1
    Room end;                    // where the last step leads, from the start
    int lines = 0;               // as ScriptText counts them: an empty last one left out
    QString lastPutText;         // the last put step's line, where the way back goes astray
    Room End() const { return end; }
};

// The script's route, in one pass.
Route ReadRoute(const ScriptText& script);
// The same of a script box's text: UTF-8, lines broken by CR LF, CR or LF.
Route ReadRouteOfText(std::string_view utf8);
// Both with the exit pairs' lines as pair steps.
Route ReadRoute(const ScriptText& script, const WayBackRules& rules);
Route ReadRouteOfText(std::string_view utf8, const WayBackRules& rules);

// Where the way back, the script Reverse Script would make, ends when walked from the end of the
// way out: measured from the start of the way out. It is worked out from the lines as Reverse
// Script would leave them, without making that script.
struct WayBack {
    Room end;
    // The first step the reversal keeps as it was, where the way back leaves the walk out (a kept
    // put leads the same way going back): its line in the script walked out (from 1), its text
    // and the room the way back takes it from. Line 0 when it keeps none.
    int astrayLine = 0;
    QString astrayText;
    Room astrayFrom;
    bool AtTheStart() const { return end == Room{}; }
};
WayBack ReadWayBack(const Route& out);

// "3 n, 2 e, 1 up", or "at the start".
QString EndText(const Room& end);
// Where the walk and its way back end, a line each: "Walk ends 3 n, 2 e", then WayBackText.
// Lines are numbered as the reader counts them: `linesBefore` stand before the script (a file's
// header), none in the window.
QStringList WhereItEnds(const Room& end, const WayBack& back, int linesBefore = 0);
// "Way back ends at the start", or "Way back ends 2 rooms e of the start: line 734 'put w' was
// kept".
QString WayBackText(const WayBack& back, int linesBefore = 0);
