// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"

#include <QString>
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

// A run of lines with what its steps add up to, so that a line's place in the walk costs a sum
// over the runs before it rather than over every line.
struct RouteBlock {
    std::vector<LineCode> codes;
    int steps = 0;
    Room by;          // where its steps lead, from where the block starts
    int lastPut = -1; // its last put's line within the block
};
using RouteBlocks = std::vector<std::shared_ptr<const RouteBlock>>;

// The route of a text box's lines, kept as the lines are edited: an edit re-reads only the lines
// it touched. The blocks are shared with whoever took them, and copied before one is changed, so
// that a worker thread may read a taken copy while the lines are edited on.
class RouteLines {
public:
    RouteLines();
    // `count` lines from line `first` (from 0) are replaced by lines of these codes.
    void Replace(int first, int count, std::span<const LineCode> codes);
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
    RouteBlock& Own(size_t block);

    RouteBlocks blocks_;
    int lines_ = 0;
};

// The route of the lines of the blocks, with the last put's text, which only the text box holds.
Route RouteOfBlocks(const RouteBlocks& blocks, const QString& lastPutText);
