// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LiveRoute.h"

#include "ui/ScriptBox.h"

#include <algorithm>

void LiveRoute::Follow() {
    // A change told after the lines are read would be counted twice.
    route_.reset();
    box_->TellEdits();
    route_.emplace();
    dirtyFrom_ = dirtyTo_ = 0;
    changed_ = true;
    // A slice of lines at a time, so that the text is never copied whole: a copy of ten million
    // lines would be a hundred megabytes held for a moment, and kept by the allocator after.
    constexpr int Slice = 1 << 16;
    const int lines = box_->BoxLines();
    for (int from = 0; from < lines; from += Slice)
        route_->Replace(from, from == 0 ? 1 : 0,
                        LineCodesOf(box_->LineBytes(from, std::min(lines, from + Slice))));
}

void LiveRoute::LetGo() { route_.reset(); }

void LiveRoute::LinesEdited(int first, int removed, int added) {
    if (!route_)
        return;
    // Held as empty lines until they are read, so that the lines after them keep their numbers
    // right; lines changed in place, as by a key, are only read again.
    if (removed != added)
        changed_ |=
            route_->Replace(first, removed, std::vector<LineCode>(size_t(added), LineCodeOf({})));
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

void LiveRoute::CatchUp() {
    if (!route_ || dirtyTo_ <= dirtyFrom_)
        return;
    const int from = dirtyFrom_, to = std::min(dirtyTo_, route_->Lines());
    dirtyFrom_ = dirtyTo_ = 0;
    const std::vector<LineCode> codes = LineCodesOf(box_->LineBytes(from, to));
    // Lines broken where the box breaks none would leave every line after them astray.
    if (codes.size() != size_t(to - from)) {
        Follow();
        return;
    }
    changed_ |= route_->Replace(from, to - from, codes);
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
