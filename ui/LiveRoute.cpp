// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LiveRoute.h"

#include "ui/ScriptBox.h"

#include <algorithm>

namespace {

// More lines changed than this are read on a worker: a moment's reading on the window's thread.
constexpr int ReadAtOnce = 1 << 12;
// The lines handed out at a time, so that the text is never copied whole: a copy of ten million
// lines would be a hundred megabytes held for a moment, and kept by the allocator after.
constexpr int Slice = 1 << 16;

std::vector<LineCode> EmptyLines(int count) {
    return std::vector<LineCode>(size_t(count), LineCodeOf({}));
}

} // namespace

LinesRead ReadLines(LinesToRead lines) {
    std::vector<LineCode> codes = LineCodesOf(lines.bytes, *lines.rules);
    // The box breaks lines where the route does; should it ever break them otherwise, the lines
    // after these still keep their places.
    codes.resize(size_t(lines.count), LineCodeOf({}));
    const bool changed = lines.route.Replace(lines.from, lines.count, codes);
    return {std::move(lines.route), changed};
}

void LiveRoute::Follow() {
    // A change told after the lines are counted would be counted twice.
    LetGo();
    box_->TellEdits();
    route_.emplace();
    const int lines = box_->BoxLines();
    route_->Replace(0, 1, EmptyLines(lines));
    dirtyFrom_ = 0;
    dirtyTo_ = lines;
    changed_ = true;
}

void LiveRoute::LetGo() {
    route_.reset();
    handedOut_ = false;
    editsOut_.clear();
}

void LiveRoute::Hold(RouteLines& route, const Edit& edit, bool& changed) {
    if (edit.removed != edit.added)
        changed |= route.Replace(edit.first, edit.removed, EmptyLines(edit.added));
}

void LiveRoute::LinesEdited(int first, int removed, int added) {
    if (!Following())
        return;
    // Lines changed in place, as by a key, are only read again.
    if (handedOut_ && removed != added)
        editsOut_.push_back({first, removed, added});
    else if (route_)
        Hold(*route_, {first, removed, added}, changed_);
    // The lines still to read move with the change, and take in the lines it made.
    const auto moved = [&](int line) {
        if (line <= first)
            return line;
        if (line <= first + removed)
            return first + added;
        return line + added - removed;
    };
    if (dirtyTo_ > dirtyFrom_) {
        dirtyFrom_ = std::min(moved(dirtyFrom_), first);
        dirtyTo_ = std::max(moved(dirtyTo_), first + added);
    } else {
        dirtyFrom_ = first;
        dirtyTo_ = first + added;
    }
}

void LiveRoute::TakeRules(const WayBackRules& rules) {
    if (rules == *rules_)
        return;
    rules_ = std::make_shared<const WayBackRules>(rules);
    if (!Following())
        return;
    // Every line is to read again, counted once the box has told every change.
    box_->TellEdits();
    dirtyFrom_ = 0;
    dirtyTo_ = box_->BoxLines();
}

bool LiveRoute::ManyToRead() const { return route_ && dirtyTo_ - dirtyFrom_ > ReadAtOnce; }

void LiveRoute::CatchUp() {
    while (route_ && dirtyTo_ > dirtyFrom_)
        TakeBack(ReadLines(HandOut()));
}

LinesToRead LiveRoute::HandOut() {
    dirtyTo_ = std::min(dirtyTo_, route_->Lines());
    const int from = std::min(dirtyFrom_, dirtyTo_);
    const int to = std::min(dirtyTo_, from + Slice);
    if (to < dirtyTo_)
        dirtyFrom_ = to;
    else
        dirtyFrom_ = dirtyTo_ = 0;
    LinesToRead lines{std::move(*route_), from, to - from, box_->LineBytes(from, to), rules_};
    route_.reset();
    handedOut_ = true;
    return lines;
}

void LiveRoute::TakeBack(LinesRead read) {
    // A route let go of or followed afresh meanwhile is followed no more.
    if (!std::exchange(handedOut_, false))
        return;
    route_ = std::move(read.route);
    changed_ |= read.changed;
    for (const Edit& edit : editsOut_)
        Hold(*route_, edit, changed_);
    editsOut_.clear();
}

bool LiveRoute::Changed() {
    CatchUp();
    return changed_;
}

RouteBlocks LiveRoute::Blocks() {
    CatchUp();
    changed_ = false;
    return route_ ? route_->Blocks() : RouteBlocks{};
}

QString LiveRoute::LastPutText() const {
    const int line = route_ ? route_->LastPutLine() : -1;
    if (line < 0)
        return {};
    const std::string bytes = box_->LineBytes(line, line + 1);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}
