// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// What one line of a script is to its route, in a byte: empty, some other line, or a step.
using LineCode = uint8_t;
LineCode LineCodeOf(std::string_view utf8);
// The codes of the lines of UTF-8 text broken by CR LF, CR or LF; text that ends in a break ends
// in an empty line, as a text box counts its lines.
std::vector<LineCode> LineCodesOf(std::string_view utf8);
// Both with the exit pairs' lines as pair steps, which lead nowhere on the grid.
LineCode LineCodeOf(std::string_view utf8, const WayBackRules& rules);
std::vector<LineCode> LineCodesOf(std::string_view utf8, const WayBackRules& rules);

// What a code stands for: a step's kind and where it leads, or no step.
bool IsStepCode(LineCode code);
StepKind KindOfCode(LineCode code);
Room WayOfCode(LineCode code);
// Whether a code's step leads up or down.
bool IsVerticalCode(LineCode code);

// A run of steps of one kind that lead the same way, within a block: where it ends, from where the
// block starts, its last step, from the block's first, and the code of its steps. A block's steps
// are few enough for 16 bits, which keeps a long script's segments small.
struct BlockSegment {
    int16_t x, y, z;
    int16_t lastStep;
    LineCode code;
    Room To() const { return {x, y, z}; }
};

// The rooms and floors a walk reaches, from where it starts.
struct Reach {
    int left = 0, right = 0, bottom = 0, top = 0, low = 0, high = 0;
    void Take(const Room& room) {
        left = std::min(left, room.x);
        right = std::max(right, room.x);
        bottom = std::min(bottom, room.y);
        top = std::max(top, room.y);
        low = std::min(low, room.z);
        high = std::max(high, room.z);
    }
};

// A run of lines with what its steps add up to, so that a line's place in the walk costs a sum
// over the runs before it rather than over every line, and with its steps simplified for drawing,
// so that after an edit only the blocks it touched are simplified again.
struct RouteBlock {
    std::vector<LineCode> codes;
    int steps = 0;
    Room by;          // where its steps lead, from where the block starts
    Room back;        // where the way back's steps through it lead, walked from its end
    int lastPut = -1; // its last put's line within the block
    std::vector<BlockSegment> segments;
    // What its segments are: a bit for each kind of step on a floor (the pair step's too), and
    // for steps up and down.
    enum Holds : uint8_t { Up = 1 << 4, Down = 1 << 5 };
    uint8_t holds = 0;
    Reach walk;    // from where the block starts
    Reach wayBack; // from where the way back comes into it, at its end
    // The floors where its segments end, from where it starts, and where the way back's stretches
    // through it end, from where the way back comes into it; each without the stretch up or down
    // that may run on into the next block's, which is the block's last segment for the walk and
    // its first for the way back.
    std::vector<int16_t> walkFloors, backFloors;
};
using RouteBlocks = std::vector<std::shared_ptr<const RouteBlock>>;

// The route of a text box's lines, kept as the lines are edited: an edit re-reads only the lines
// it touched. The blocks are shared with whoever took them, and copied before one is changed, so
// that a worker thread may read a taken copy while the lines are edited on.
class RouteLines {
public:
    RouteLines();
    // `count` lines from line `first` (from 0) are replaced by lines of these codes; false when
    // that leaves every line as it was, as most keys do.
    bool Replace(int first, int count, std::span<const LineCode> codes);
    // Every line, as a text box counts them: one at least.
    int Lines() const { return lines_; }
    LineCode CodeOf(int line) const;
    // Where the walk stands after its first `lines` lines.
    Room RoomAfter(int lines) const;
    // The last put's line (from 0), or -1.
    int LastPutLine() const;
    const RouteBlocks& Blocks() const { return blocks_; }

private:
    // The block that holds a line, and the line within it.
    std::pair<size_t, int> Find(int line) const;
    // Whether the lines from `first` on have these codes.
    bool Holds(int first, std::span<const LineCode> codes) const;
    RouteBlock& Own(size_t block);

    RouteBlocks blocks_;
    // The first line of each block, side by side, so that a line is found without reaching into
    // every block before it.
    std::vector<int> starts_;
    int lines_ = 0;
};

// The blocks of a route read whole, as of a file.
RouteBlocks BlocksOfRoute(const Route& route);
