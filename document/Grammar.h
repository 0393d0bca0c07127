// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <iterator>
#include <string_view>

// The commands of a script that lead somewhere, in one table: Reverse Script turns each into its
// way back, Show Commands draws them as movements, the route walks them, and the same with "put"
// for "move" are the puts with a direction, steps that Reverse Script keeps as they are.

inline constexpr std::string_view MoveWord = "move ";
inline constexpr std::string_view PutWord = "put ";

// What a command is as a step of the walk: a move, a sneak, or a put, the same with "put" for
// "move"; or a line of the user's exit pairs ("climb tree"), which leads where no grid can tell.
enum class StepKind : signed char { Move, Sneak, Put, Pair };

// How a command goes, and the word it puts between "move " and its direction.
enum class Gait : uint8_t { Walk, Stairs, Sneak };
constexpr std::string_view GaitWord(Gait gait) {
    switch (gait) {
    case Gait::Walk:
        break;
    case Gait::Stairs:
        return "go ";
    case Gait::Sneak:
        return "sneak ";
    }
    return "";
}

struct Command {
    std::string_view line; // as a script holds it
    std::string_view back; // what Reverse Script turns it into
    Gait gait;
    signed char x, y, z; // the way it leads: x to the east, y to the north, z up a floor
};

inline constexpr Command Commands[] = {
    // The compass rows, and a floor up or down.
    {"move n", "move s", Gait::Walk, 0, 1, 0},
    {"move s", "move n", Gait::Walk, 0, -1, 0},
    {"move e", "move w", Gait::Walk, 1, 0, 0},
    {"move w", "move e", Gait::Walk, -1, 0, 0},
    {"move ne", "move sw", Gait::Walk, 1, 1, 0},
    {"move nw", "move se", Gait::Walk, -1, 1, 0},
    {"move se", "move nw", Gait::Walk, 1, -1, 0},
    {"move sw", "move ne", Gait::Walk, -1, -1, 0},
    {"move up", "move down", Gait::Walk, 0, 0, 1},
    {"move down", "move up", Gait::Walk, 0, 0, -1},
    // The go-up rows: the stairs lead only up or down.
    {"move go up", "move go down", Gait::Stairs, 0, 0, 1},
    {"move go down", "move go up", Gait::Stairs, 0, 0, -1},
    // The sneak rows.
    {"move sneak n", "move sneak s", Gait::Sneak, 0, 1, 0},
    {"move sneak s", "move sneak n", Gait::Sneak, 0, -1, 0},
    {"move sneak e", "move sneak w", Gait::Sneak, 1, 0, 0},
    {"move sneak w", "move sneak e", Gait::Sneak, -1, 0, 0},
    {"move sneak ne", "move sneak sw", Gait::Sneak, 1, 1, 0},
    {"move sneak nw", "move sneak se", Gait::Sneak, -1, 1, 0},
    {"move sneak se", "move sneak nw", Gait::Sneak, 1, -1, 0},
    {"move sneak sw", "move sneak ne", Gait::Sneak, -1, -1, 0},
    {"move sneak up", "move sneak down", Gait::Sneak, 0, 0, 1},
    {"move sneak down", "move sneak up", Gait::Sneak, 0, 0, -1},
};
inline constexpr int CommandCount = int(std::size(Commands));

// The most characters of a command after "move ".
inline constexpr qsizetype MostWords = 10;

// The row of a command's line, or -1, looked for row by row: for what is worked out as the
// program is built.
constexpr int RowOfLine(std::string_view line) {
    for (int row = 0; row < CommandCount; ++row)
        if (Commands[row].line == line)
            return row;
    return -1;
}

// Every row is "move ", its gait's word and a direction, no line is two rows, and its way back is
// the row of the same gait that leads the opposite way, whose way back it is.
constexpr bool CommandRowsHold() {
    for (int row = 0; row < CommandCount; ++row) {
        const Command& command = Commands[row];
        const std::string_view line = command.line;
        if (!line.starts_with(MoveWord) || RowOfLine(line) != row)
            return false;
        const std::string_view words = line.substr(MoveWord.size());
        for (const Gait gait : {Gait::Stairs, Gait::Sneak})
            if (words.starts_with(GaitWord(gait)) != (gait == command.gait))
                return false;
        if (qsizetype(words.size()) > MostWords || words == GaitWord(command.gait))
            return false;
        const int back = RowOfLine(command.back);
        if (back < 0 || Commands[back].back != line || Commands[back].gait != command.gait ||
            Commands[back].x != -command.x || Commands[back].y != -command.y ||
            Commands[back].z != -command.z)
            return false;
    }
    return true;
}
static_assert(CommandRowsHold());
