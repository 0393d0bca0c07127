// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iterator>
#include <optional>

// The speedwalk notations of the MUD clients, one row each: what the reader takes and what the
// writer gives are read from the row, so that a notation differs from another only here.

enum class SpeedwalkDialect : uint8_t {
    Mushclient,
    Tintin,     // TinTin++'s counted notation: "3n1e2nw", nw after a count is north-west
    Tintin1,    // TinTin++'s first notation: "2s5w3s3w2nw", nw is north then west
    TintinPath, // TinTin++'s #path lists: "n;n;open door;e"
    Mudlet,
    Zmud,
    Axmud,
    Kildclient,
};

// How a notation writes the four diagonals.
enum class Diagonals : uint8_t {
    None,       // it has none: "nw" is two steps
    AfterCount, // "nw" after a count is one step, else two
    Longest,    // "nw" is always one step
    Letters,    // a letter of their own each (Axmud: y ne, t nw, h se, g sw)
    Brackets,   // as a command in brackets: "(ne/sw)", "{ne}"
};

// The brackets that hold a command of the user's own.
enum class Brackets : uint8_t {
    None,
    Round,         // "(open door)"
    RoundWithBack, // "(open door/close door)": the way back after a slash
    Braces,        // "{open door}"
};

// The letters that put a door's action before a direction.
enum class Doors : uint8_t {
    None,
    Mushclient, // C O L K: "LW" is "lock west"
    Axmud,      // O C: "Ow" is "open west door"
};

struct SpeedwalkNotation {
    SpeedwalkDialect dialect;
    const char* name;          // on the command line
    const char* title;         // the client's name, as the chooser shows it
    const char* example;       // a speedwalk in it
    char sigil = 0;            // may stand before the walk, or 0
    bool sigilNeeded = false;  // a walk without it is refused
    bool sigilWritten = false; // the writer puts it before the walk
    bool anyCase = false;      // "N" is "n"
    bool list = false;         // commands joined by ';', no counts
    Diagonals diagonals = Diagonals::None;
    Brackets brackets = Brackets::None;
    Doors doors = Doors::None;
    char lookLetter = 0;      // the letter that is "look", or 0
    bool comments = false;    // text in braces is a comment
    bool inOut = false;       // "in" and "out" are steps
    char separator = 0;       // written between steps, or 0
    bool upperCase = false;   // letters written in capitals
    bool countAlways = false; // a count written before every step, 1 too
    // The largest count read: MUSHclient's manual names 99; the others name none, and a walk
    // longer than a script can hold is no walk.
    int mostCount = 9999;
};

inline constexpr SpeedwalkNotation SpeedwalkNotations[] = {
    {.dialect = SpeedwalkDialect::Mushclient,
     .name = "mushclient",
     .title = "MUSHclient",
     .example = "4N 3W (ne/sw) 5U F LW",
     .sigil = '#',
     .anyCase = true,
     .diagonals = Diagonals::Brackets,
     .brackets = Brackets::RoundWithBack,
     .doors = Doors::Mushclient,
     .lookLetter = 'f',
     .comments = true,
     .separator = ' ',
     .upperCase = true,
     .mostCount = 99},
    {.dialect = SpeedwalkDialect::Tintin,
     .name = "tintin",
     .title = "TinTin++",
     .example = "3n1e2nw",
     .diagonals = Diagonals::AfterCount,
     .countAlways = true},
    {.dialect = SpeedwalkDialect::Tintin1,
     .name = "tintin1",
     .title = "TinTin++ (first notation)",
     .example = "2s5w3s3w2nw",
     .diagonals = Diagonals::None},
    {.dialect = SpeedwalkDialect::TintinPath,
     .name = "tintin-path",
     .title = "TinTin++ #path",
     .example = "n;n;open door;e",
     .list = true,
     .diagonals = Diagonals::Longest,
     .separator = ';',
     .mostCount = 1},
    {.dialect = SpeedwalkDialect::Mudlet,
     .name = "mudlet",
     .title = "Mudlet",
     .example = "2ne,3e,2n,e",
     .diagonals = Diagonals::Longest,
     .inOut = true,
     .separator = ','},
    {.dialect = SpeedwalkDialect::Zmud,
     .name = "zmud",
     .title = "zMUD/CMUD",
     .example = ".3n2e(open door)ne",
     .sigil = '.',
     .sigilNeeded = true,
     .sigilWritten = true,
     .diagonals = Diagonals::Longest,
     .brackets = Brackets::Round},
    {.dialect = SpeedwalkDialect::Axmud,
     .name = "axmud",
     .title = "Axmud",
     .example = ".3nw2eOs",
     .sigil = '.',
     .sigilWritten = true,
     .diagonals = Diagonals::Letters,
     .doors = Doors::Axmud,
     .lookLetter = 'l'},
    {.dialect = SpeedwalkDialect::Kildclient,
     .name = "kildclient",
     .title = "KildClient",
     .example = "3n2e{ne}e{open door}3n",
     .diagonals = Diagonals::Brackets,
     .brackets = Brackets::Braces},
};
inline constexpr int SpeedwalkNotationCount = int(std::size(SpeedwalkNotations));

constexpr bool NotationRowsHold() {
    for (int row = 0; row < SpeedwalkNotationCount; ++row)
        if (int(SpeedwalkNotations[row].dialect) != row || SpeedwalkNotations[row].mostCount < 1)
            return false;
    return true;
}
static_assert(NotationRowsHold());

const SpeedwalkNotation& NotationOf(SpeedwalkDialect dialect);
// The dialect of a command-line name ("tintin-path"), or none.
std::optional<SpeedwalkDialect> DialectNamed(const QString& name);
// Every dialect's command-line name, in the table's order.
QStringList DialectNames();
