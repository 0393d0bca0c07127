// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/Segments.h"

#include <algorithm>

// Merges a route's steps into straight segments and leads from a line or a step back to them. A
// step's index is the shared key: StepAtLine finds it, SegmentOfStep finds the segment that holds
// it, and StepStart the room it leaves from.
std::vector<Segment> SimplifyRoute(const Route& route) {
    std::vector<Segment> segments;
    Room at;
    for (int k = 0; k < int(route.steps.size()); ++k) {
        const Step& step = route.steps[size_t(k)];
        const Room to = at + step.By();
        if (!segments.empty()) {
            Segment& last = segments.back();
            const Step& before = route.steps[size_t(last.lastStep)];
            if (last.kind == step.kind && before.By() == step.By()) {
                last.to = to;
                last.lastStep = k;
                at = to;
                continue;
            }
        }
        segments.push_back({at, to, step.kind, k, k});
        at = to;
    }
    return segments;
}

int StepAtLine(const Route& route, int line) {
    // The binary search needs the steps in ascending order of line; of several on one line it
    // finds the first.
    const auto found = std::lower_bound(route.steps.begin(), route.steps.end(), line,
                                        [](const Step& step, int l) { return step.line < l; });
    if (found == route.steps.end() || found->line != line)
        return -1;
    return int(found - route.steps.begin());
}

int SegmentOfStep(const std::vector<Segment>& segments, int step) {
    const auto found =
        std::upper_bound(segments.begin(), segments.end(), step,
                         [](int s, const Segment& seg) { return s < seg.firstStep; });
    // With segments starting at 0, 3 and 5, step 4 gives 2 - 1 = 1; no segments give -1.
    return int(found - segments.begin()) - 1;
}

Room StepStart(const Segment& segment, const Route& route, int step) {
    const Room by = route.steps[size_t(step)].By();
    const int before = step - segment.firstStep;
    return {segment.from.x + before * by.x, segment.from.y + before * by.y,
            segment.from.z + before * by.z};
}
