// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/RouteLines.h"
#include "route/Segments.h"

#include <QRect>
#include <optional>
#include <utility>
#include <vector>

// What a map of a script shows: its route in blocks of lines, each simplified for drawing, and its
// way back. Made from blocks a text box shares, it costs the number of blocks and segments, and no
// copy of the steps.
class MapScene {
public:
    MapScene() = default;
    MapScene(RouteBlocks blocks, const QString& lastPutText);

    Room End() const { return end_; }
    int Steps() const { return steps_; }
    bool Empty() const { return steps_ == 0; }
    const WayBack& Back() const { return back_; }
    // The rooms the walk and its way back reach on any floor, the start included, and the floors
    // where a stretch of either ends, from the lowest.
    QRect Bounds() const { return bounds_; }
    const std::vector<int>& Floors() const { return floors_; }
    // Whether a step is a line of the exit pairs, which the legend then names.
    bool HoldsPairs() const { return holdsPairs_; }

    // Each segment of the walk, in its order.
    template <typename Take> void ForEachSegment(Take take) const;
    // Each block of the walk, where it starts and its first step; and the segments of one, none
    // run on into the next block's, for a drawing that may take a block whole.
    struct Part {
        const RouteBlock& block;
        Room start;
        int firstStep;
        Room backEntry; // where the way back comes into it, at its end
    };
    template <typename Take> void ForEachPart(Take take) const;
    template <typename Take> static void ForEachSegmentOf(const Part& part, Take take);
    // The way back's stretches through one block, from where it comes into it.
    template <typename Take> static void ForEachWayBackOf(const Part& part, Take take);
    // Each stretch of the way back, from the end of the walk: the steps of one segment walked
    // back, turned round but for puts.
    template <typename Take> void ForEachWayBack(Take take) const;

    // The step of a line (from 1), or -1 when the line is no step; a step's line, and the rooms
    // it leads from and to.
    int StepAtLine(int line) const;
    int LineOfStep(int step) const;
    std::pair<Room, Room> StepRooms(int step) const;

    // The lines before the script where it is read from, for the line numbers told: a file's
    // header, none in the window.
    int linesBefore = 0;

private:
    // The way back's stretches through a block, each with the code of its steps.
    template <typename Take> static void CodedWayBackOf(const Part& part, Take take);
    struct Place {
        int firstLine; // from 0
        int firstStep;
        Room start;
        Room backEntry; // where the way back comes into the block, at its end
    };
    size_t BlockOfStep(int step) const;

    RouteBlocks blocks_;
    std::vector<Place> places_;
    Room end_;
    int steps_ = 0;
    WayBack back_;
    QRect bounds_;
    std::vector<int> floors_;
    bool holdsPairs_ = false;
};

// The scene of a route read whole, as of a file.
MapScene SceneOfRoute(const Route& route);

template <typename Take> void MapScene::ForEachSegment(Take take) const {
    // A run cut by the end of a block goes on in the next: the steps of two blocks' segments
    // follow each other, so that one code means one run.
    std::optional<Segment> pending;
    LineCode pendingCode = 0;
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const Place& place = places_[b];
        Room from = place.start;
        int first = place.firstStep;
        for (const BlockSegment& segment : blocks_[b]->segments) {
            const Room to = place.start + segment.To();
            const int last = place.firstStep + segment.lastStep;
            if (pending && pendingCode == segment.code) {
                pending->to = to;
                pending->lastStep = last;
            } else {
                if (pending)
                    take(*pending);
                pending = Segment{from, to, KindOfCode(segment.code), first, last};
                pendingCode = segment.code;
            }
            from = to;
            first = last + 1;
        }
    }
    if (pending)
        take(*pending);
}

template <typename Take> void MapScene::ForEachPart(Take take) const {
    for (size_t b = 0; b < blocks_.size(); ++b)
        take(Part{*blocks_[b], places_[b].start, places_[b].firstStep, places_[b].backEntry});
}

template <typename Take> void MapScene::ForEachSegmentOf(const Part& part, Take take) {
    Room from = part.start;
    int first = part.firstStep;
    for (const BlockSegment& segment : part.block.segments) {
        const Room to = part.start + segment.To();
        const int last = part.firstStep + segment.lastStep;
        take(Segment{from, to, KindOfCode(segment.code), first, last});
        from = to;
        first = last + 1;
    }
}

template <typename Take> void MapScene::CodedWayBackOf(const Part& part, Take take) {
    const auto& segments = part.block.segments;
    Room at = part.backEntry;
    for (size_t s = segments.size(); s-- > 0;) {
        const BlockSegment& segment = segments[s];
        const Room from = s > 0 ? segments[s - 1].To() : Room{};
        const Room by = segment.To() + Room{-from.x, -from.y, -from.z};
        const bool kept = KindOfCode(segment.code) == StepKind::Put;
        const Room to = at + (kept ? by : Room{-by.x, -by.y, -by.z});
        const int first = part.firstStep + (s > 0 ? segments[s - 1].lastStep + 1 : 0);
        take(Segment{at, to, KindOfCode(segment.code), first, part.firstStep + segment.lastStep},
             segment.code);
        at = to;
    }
}

template <typename Take> void MapScene::ForEachWayBackOf(const Part& part, Take take) {
    CodedWayBackOf(part, [&take](const Segment& stretch, LineCode) { take(stretch); });
}

template <typename Take> void MapScene::ForEachWayBack(Take take) const {
    // A run cut by the start of a block goes on in the block before.
    std::optional<Segment> pending;
    LineCode pendingCode = 0;
    for (size_t b = blocks_.size(); b-- > 0;) {
        const Part part{*blocks_[b], places_[b].start, places_[b].firstStep, places_[b].backEntry};
        CodedWayBackOf(part, [&](const Segment& stretch, LineCode code) {
            if (pending && pendingCode == code) {
                pending->to = stretch.to;
                pending->firstStep = stretch.firstStep;
                return;
            }
            if (pending)
                take(*pending);
            pending = stretch;
            pendingCode = code;
        });
    }
    if (pending)
        take(*pending);
}
