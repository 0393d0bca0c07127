// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapScene.h"

#include <algorithm>

MapScene::MapScene(RouteBlocks blocks, const QString& lastPutText) : blocks_(std::move(blocks)) {
    places_.reserve(blocks_.size());
    int line = 0;
    for (const auto& block : blocks_) {
        places_.push_back({line, steps_, end_, {}});
        line += int(block->codes.size());
        steps_ += block->steps;
        end_ = end_ + block->by;
        holdsPairs_ |= (block->holds & (1 << int(StepKind::Pair))) != 0;
    }
    // The way back starts where the walk ends, and walks the blocks from the last.
    Room back = end_;
    for (size_t b = blocks_.size(); b-- > 0;) {
        places_[b].backEntry = back;
        back = back + blocks_[b]->back;
    }
    back_.end = back;
    for (size_t b = blocks_.size(); b-- > 0;) {
        if (blocks_[b]->lastPut < 0)
            continue;
        back_.astrayLine = places_[b].firstLine + blocks_[b]->lastPut + 1;
        back_.astrayFrom = StepRooms(StepAtLine(back_.astrayLine)).second;
        back_.astrayText = lastPutText;
        break;
    }

    Reach reach;
    const auto take = [&reach](const Room& at, const Reach& part) {
        reach.Take(at + Room{part.left, part.bottom, part.low});
        reach.Take(at + Room{part.right, part.top, part.high});
    };
    for (size_t b = 0; b < blocks_.size(); ++b) {
        take(places_[b].start, blocks_[b]->walk);
        take(places_[b].backEntry, blocks_[b]->wayBack);
    }
    bounds_ = QRect(QPoint(reach.left, reach.bottom), QPoint(reach.right, reach.top));
    // The floors where a segment of the walk or a stretch of the way back ends, from each block's
    // own: a run up or down ends in a block only when the next block's steps, the way it is
    // walked, do not go on with it.
    std::vector<bool> reached(size_t(reach.high - reach.low + 1), false);
    const auto mark = [&](int floor) { reached[size_t(floor - reach.low)] = true; };
    mark(0);
    if (!Empty())
        mark(end_.z);
    LineCode next = 0;
    for (size_t b = blocks_.size(); b-- > 0;) {
        const RouteBlock& block = *blocks_[b];
        if (block.segments.empty())
            continue;
        for (const int16_t floor : block.walkFloors)
            mark(places_[b].start.z + floor);
        const BlockSegment& last = block.segments.back();
        if (IsVerticalCode(last.code) && last.code != next)
            mark(places_[b].start.z + last.z);
        next = block.segments.front().code;
    }
    LineCode before = 0;
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const RouteBlock& block = *blocks_[b];
        if (block.segments.empty())
            continue;
        for (const int16_t floor : block.backFloors)
            mark(places_[b].backEntry.z + floor);
        const LineCode first = block.segments.front().code;
        if (IsVerticalCode(first) && first != before)
            mark(places_[b].backEntry.z + block.back.z);
        before = block.segments.back().code;
    }
    for (int floor = reach.low; floor <= reach.high; ++floor)
        if (reached[size_t(floor - reach.low)])
            floors_.push_back(floor);
}

size_t MapScene::BlockOfStep(int step) const {
    const auto found =
        std::upper_bound(places_.begin(), places_.end(), step,
                         [](int s, const Place& place) { return s < place.firstStep; });
    // Blocks without steps share their first step with the next: the last block whose first step
    // is not after it holds it.
    return size_t(found - places_.begin()) - 1;
}

int MapScene::StepAtLine(int line) const {
    const auto found =
        std::upper_bound(places_.begin(), places_.end(), line - 1,
                         [](int l, const Place& place) { return l < place.firstLine; });
    if (line < 1 || found == places_.begin())
        return -1;
    const size_t block = size_t(found - places_.begin()) - 1;
    const auto& codes = blocks_[block]->codes;
    const size_t at = size_t(line - 1 - places_[block].firstLine);
    if (at >= codes.size() || !IsStepCode(codes[at]))
        return -1;
    const auto before = std::count_if(codes.begin(), codes.begin() + qsizetype(at), IsStepCode);
    return places_[block].firstStep + int(before);
}

int MapScene::LineOfStep(int step) const {
    const size_t block = BlockOfStep(step);
    int left = step - places_[block].firstStep;
    const auto& codes = blocks_[block]->codes;
    for (size_t k = 0; k < codes.size(); ++k)
        if (IsStepCode(codes[k]) && left-- == 0)
            return places_[block].firstLine + int(k) + 1;
    return 0;
}

std::pair<Room, Room> MapScene::StepRooms(int step) const {
    const size_t block = BlockOfStep(step);
    int left = step - places_[block].firstStep;
    Room at = places_[block].start;
    for (const LineCode code : blocks_[block]->codes) {
        if (!IsStepCode(code))
            continue;
        if (left-- == 0)
            return {at, at + WayOfCode(code)};
        at = at + WayOfCode(code);
    }
    return {at, at};
}

MapScene SceneOfRoute(const Route& route) {
    return MapScene(BlocksOfRoute(route), route.lastPutText);
}
