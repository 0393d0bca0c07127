// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/RouteLines.h"

#include "document/Grammar.h"
#include "document/LineWalk.h"

#include <algorithm>
#include <array>

namespace {

constexpr LineCode Empty = 0;
constexpr LineCode Other = 1;
constexpr LineCode FirstStep = 2;

// A block is split once it grows past twice this, and joined to the next once it shrinks below a
// quarter of it, so that an edit costs a block's lines and a lookup the number of blocks.
constexpr int BlockLines = 1024;

// The ways the grammar's commands lead, each once, in the order of its rows.
constexpr Room WayOf(const Command& command) { return {command.x, command.y, command.z}; }
constexpr size_t WayCount() {
    size_t count = 0;
    for (const Command* row = std::begin(Commands); row != std::end(Commands); ++row)
        count += std::none_of(std::begin(Commands), row, [row](const Command& before) {
            return WayOf(before) == WayOf(*row);
        });
    return count;
}
constexpr std::array<Room, WayCount()> Ways = [] {
    std::array<Room, WayCount()> ways{};
    size_t count = 0;
    for (const Command& command : Commands)
        if (std::find(ways.begin(), ways.begin() + count, WayOf(command)) == ways.begin() + count)
            ways[count++] = WayOf(command);
    return ways;
}();

struct CodedStep {
    StepKind kind;
    Room by;
};

// The code of every pair step, after the grammar's: they all lead nowhere on the grid.
constexpr LineCode PairCode = LineCode(FirstStep + int(PairStep) * Ways.size());

// Every code's step, made once.
const std::array<CodedStep, 256>& StepsOfCodes() {
    static const std::array<CodedStep, 256> steps = [] {
        std::array<CodedStep, 256> made{};
        for (int kind = 0; kind < int(PairStep); ++kind)
            for (size_t way = 0; way < Ways.size(); ++way)
                made[FirstStep + size_t(kind) * Ways.size() + way] = {StepKind(kind), Ways[way]};
        made[PairCode] = {PairStep, Room{}};
        return made;
    }();
    return steps;
}

bool IsStep(LineCode code) { return code >= FirstStep; }

// Each way's place in Ways, by its x, y and z each from -1 to 1: a lookup for every line read.
constexpr std::array<int8_t, 27> WayIndexes = [] {
    std::array<int8_t, 27> indexes{};
    for (size_t way = 0; way < Ways.size(); ++way)
        indexes[size_t((Ways[way].x + 1) * 9 + (Ways[way].y + 1) * 3 + Ways[way].z + 1)] =
            int8_t(way);
    return indexes;
}();

LineCode CodeOfStep(StepKind kind, const Room& by) {
    if (kind == PairStep)
        return PairCode;
    const int way = WayIndexes[size_t((by.x + 1) * 9 + (by.y + 1) * 3 + by.z + 1)];
    return LineCode(FirstStep + int(kind) * int(Ways.size()) + way);
}

// How many segments the block's steps make: a run of one kind of step is one.
size_t SegmentsOf(const std::vector<LineCode>& codes) {
    size_t segments = 0;
    LineCode last = 0;
    for (const LineCode code : codes)
        if (IsStep(code) && (segments == 0 || code != last)) {
            ++segments;
            last = code;
        }
    return segments;
}

// Gathers floors within a block's reach and gives them once each, from the lowest: a block's
// floors are found at every edit of it and of every block a tool rewrites, so without sorting.
class FloorSet {
public:
    FloorSet(int low, int high) : low_(low), seen_(size_t(high - low + 1), false) {}
    void Add(int floor) { seen_[size_t(floor - low_)] = true; }
    std::vector<int16_t> Floors() const {
        std::vector<int16_t> floors;
        for (size_t k = 0; k < seen_.size(); ++k)
            if (seen_[k])
                floors.push_back(int16_t(low_ + int(k)));
        return floors;
    }

private:
    int low_;
    std::vector<bool> seen_;
};

void FindFloors(RouteBlock& block) {
    const auto& segments = block.segments;
    if (!(block.holds & (RouteBlock::Up | RouteBlock::Down))) {
        // A block on one floor ends every segment on it, the way out and the way back.
        block.walkFloors = segments.empty() ? std::vector<int16_t>{} : std::vector<int16_t>{0};
        block.backFloors = block.walkFloors;
        return;
    }
    FloorSet walk(block.walk.low, block.walk.high);
    for (size_t s = 0; s < segments.size(); ++s)
        if (s + 1 < segments.size() || !IsVerticalCode(segments[s].code))
            walk.Add(segments[s].z);
    FloorSet back(block.wayBack.low, block.wayBack.high);
    int at = 0;
    for (size_t s = segments.size(); s-- > 0;) {
        const int by = segments[s].z - (s > 0 ? segments[s - 1].z : 0);
        at += StepsOfCodes()[segments[s].code].kind == StepKind::Put ? by : -by;
        if (s > 0 || !IsVerticalCode(segments[s].code))
            back.Add(at);
    }
    block.walkFloors = walk.Floors();
    block.backFloors = back.Floors();
}

void Sum(RouteBlock& block) {
    const auto& steps = StepsOfCodes();
    block.steps = 0;
    block.lastPut = -1;
    // Made to measure, as the segments of a long walk are most of the route's memory.
    block.segments = {};
    block.segments.reserve(SegmentsOf(block.codes));
    block.walk = {};
    Room at;
    for (size_t k = 0; k < block.codes.size(); ++k) {
        const LineCode code = block.codes[k];
        if (!IsStep(code))
            continue;
        at = at + steps[code].by;
        block.walk.Take(at);
        const auto made =
            BlockSegment{int16_t(at.x), int16_t(at.y), int16_t(at.z), int16_t(block.steps), code};
        if (!block.segments.empty() && block.segments.back().code == code)
            block.segments.back() = made;
        else
            block.segments.push_back(made);
        ++block.steps;
        if (steps[code].kind == StepKind::Put)
            block.lastPut = int(k);
    }
    block.by = at;
    block.holds = 0;
    for (const BlockSegment& segment : block.segments) {
        const int z = steps[segment.code].by.z;
        block.holds |= z > 0   ? uint8_t(RouteBlock::Up)
                       : z < 0 ? uint8_t(RouteBlock::Down)
                               : uint8_t(1 << int(steps[segment.code].kind));
    }
    // The way back walks the block from its end, each step turned round but a put.
    block.wayBack = {};
    Room back;
    for (auto code = block.codes.rbegin(); code != block.codes.rend(); ++code) {
        if (!IsStep(*code))
            continue;
        const CodedStep& step = steps[*code];
        back = back +
               (step.kind == StepKind::Put ? step.by : Room{-step.by.x, -step.by.y, -step.by.z});
        block.wayBack.Take(back);
    }
    block.back = back;
    FindFloors(block);
}

std::shared_ptr<RouteBlock> BlockOf(std::vector<LineCode> codes) {
    auto block = std::make_shared<RouteBlock>();
    block->codes = std::move(codes);
    Sum(*block);
    return block;
}

} // namespace

bool IsStepCode(LineCode code) { return IsStep(code); }
StepKind KindOfCode(LineCode code) { return StepsOfCodes()[code].kind; }
Room WayOfCode(LineCode code) { return StepsOfCodes()[code].by; }
bool IsVerticalCode(LineCode code) { return StepsOfCodes()[code].by.z != 0; }

LineCode LineCodeOf(std::string_view utf8) {
    const std::optional<LineStep> step = StepOfUtf8Line(utf8);
    if (!step)
        return utf8.empty() ? Empty : Other;
    return CodeOfStep(step->kind, step->by);
}

std::vector<LineCode> LineCodesOf(std::string_view utf8) {
    std::vector<LineCode> codes;
    for (const TextLine line : WalkLines(utf8))
        codes.push_back(LineCodeOf(utf8.substr(size_t(line.start), size_t(line.Length()))));
    return codes;
}

LineCode LineCodeOf(std::string_view utf8, const WayBackRules& rules) {
    const std::optional<LineStep> step = StepOfUtf8Line(utf8, rules);
    if (!step)
        return utf8.empty() ? Empty : Other;
    return CodeOfStep(step->kind, step->by);
}

std::vector<LineCode> LineCodesOf(std::string_view utf8, const WayBackRules& rules) {
    if (rules.Empty())
        return LineCodesOf(utf8);
    std::vector<LineCode> codes;
    for (const TextLine line : WalkLines(utf8))
        codes.push_back(LineCodeOf(utf8.substr(size_t(line.start), size_t(line.Length())), rules));
    return codes;
}

RouteLines::RouteLines() {
    blocks_.push_back(BlockOf({Empty}));
    starts_.push_back(0);
    lines_ = 1;
}

std::pair<size_t, int> RouteLines::Find(int line) const {
    if (line >= lines_)
        return {blocks_.size() - 1, int(blocks_.back()->codes.size())};
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), std::max(line, 0));
    const auto block = size_t(after - starts_.begin()) - 1;
    return {block, line - starts_[block]};
}

RouteBlock& RouteLines::Own(size_t block) {
    // A block a worker still reads is copied rather than changed under it.
    if (blocks_[block].use_count() > 1)
        blocks_[block] = std::make_shared<RouteBlock>(*blocks_[block]);
    return const_cast<RouteBlock&>(*blocks_[block]);
}

bool RouteLines::Holds(int first, std::span<const LineCode> codes) const {
    auto [block, at] = Find(first);
    for (size_t done = 0; done < codes.size(); ++block, at = 0) {
        if (block >= blocks_.size())
            return false;
        const auto& held = blocks_[block]->codes;
        const size_t part = std::min(codes.size() - done, held.size() - size_t(at));
        if (!std::equal(codes.begin() + qsizetype(done), codes.begin() + qsizetype(done + part),
                        held.begin() + at))
            return false;
        done += part;
    }
    return true;
}

bool RouteLines::Replace(int first, int count, std::span<const LineCode> codes) {
    first = std::clamp(first, 0, lines_);
    count = std::clamp(count, 0, lines_ - first);
    // Left as they are, the blocks stay shared with whoever took them, and are not summed again.
    if (size_t(count) == codes.size() && Holds(first, codes))
        return false;
    auto [block, at] = Find(first);
    // The lines replaced, and the lines after them in the last block they reach, are gathered
    // with the new ones into the blocks that take their place.
    std::vector<LineCode> joined(blocks_[block]->codes.begin(), blocks_[block]->codes.begin() + at);
    joined.insert(joined.end(), codes.begin(), codes.end());
    size_t last = block;
    int skip = at + count;
    while (last < blocks_.size() && skip >= int(blocks_[last]->codes.size()) &&
           last + 1 < blocks_.size()) {
        skip -= int(blocks_[last]->codes.size());
        ++last;
    }
    const auto& tail = blocks_[last]->codes;
    joined.insert(joined.end(), tail.begin() + std::min<size_t>(size_t(skip), tail.size()),
                  tail.end());
    // A small block left behind is joined to the next.
    if (joined.size() < BlockLines / 4 && last + 1 < blocks_.size()) {
        ++last;
        joined.insert(joined.end(), blocks_[last]->codes.begin(), blocks_[last]->codes.end());
    }
    const int moved = int(codes.size()) - count;
    lines_ += moved;
    // The blocks after those replaced start as many lines later as were added.
    const auto moveOn = [this, moved](size_t from) {
        for (size_t k = from; k < starts_.size(); ++k)
            starts_[k] += moved;
    };
    if (joined.size() <= 2 * BlockLines && block == last && !joined.empty()) {
        RouteBlock& owned = Own(block);
        owned.codes = std::move(joined);
        Sum(owned);
        moveOn(block + 1);
        return true;
    }
    RouteBlocks made;
    std::vector<int> starts;
    for (size_t from = 0; from < joined.size();) {
        const size_t left = joined.size() - from;
        const size_t size = left <= 2 * BlockLines ? left : BlockLines;
        made.push_back(
            BlockOf({joined.begin() + qsizetype(from), joined.begin() + qsizetype(from + size)}));
        starts.push_back(starts_[block] + int(from));
        from += size;
    }
    const auto from = qsizetype(block), to = qsizetype(last + 1);
    blocks_.insert(blocks_.erase(blocks_.begin() + from, blocks_.begin() + to), made.begin(),
                   made.end());
    starts_.insert(starts_.erase(starts_.begin() + from, starts_.begin() + to), starts.begin(),
                   starts.end());
    moveOn(block + made.size());
    if (blocks_.empty()) {
        blocks_.push_back(BlockOf({Empty}));
        starts_ = {0};
        lines_ = 1;
    }
    return true;
}

LineCode RouteLines::CodeOf(int line) const {
    const auto [block, at] = Find(line);
    return at < int(blocks_[block]->codes.size()) ? blocks_[block]->codes[size_t(at)] : Empty;
}

Room RouteLines::RoomAfter(int lines) const {
    Room at;
    for (const auto& block : blocks_) {
        const int size = int(block->codes.size());
        if (lines >= size) {
            at = at + block->by;
            lines -= size;
            continue;
        }
        const auto& steps = StepsOfCodes();
        for (int k = 0; k < lines; ++k)
            if (IsStep(block->codes[size_t(k)]))
                at = at + steps[block->codes[size_t(k)]].by;
        break;
    }
    return at;
}

int RouteLines::LastPutLine() const {
    int start = lines_;
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
        start -= int((*block)->codes.size());
        if ((*block)->lastPut >= 0)
            return start + (*block)->lastPut;
    }
    return -1;
}

RouteBlocks BlocksOfRoute(const Route& route) {
    std::vector<LineCode> codes(size_t(std::max(route.lines, 1)), Empty);
    for (const int line : route.otherLines)
        codes[size_t(line - 1)] = Other;
    for (const Step& step : route.steps)
        codes[size_t(step.line - 1)] = CodeOfStep(step.kind, step.By());
    RouteLines lines;
    lines.Replace(0, 1, codes);
    return lines.Blocks();
}
