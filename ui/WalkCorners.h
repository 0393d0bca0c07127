// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapScene.h"

#include <vector>

// A room of the compass grid where the walk starts, turns or ends, with the line after which it
// stands there (from 1; 0 for the start).
struct WalkCorner {
    Room at;
    int line = 0;
};

// The corners of the walk, no more than a few for each room of the grid: the start, then the end,
// then each turn in the order the walk takes them. It costs one look at each line, so it is found
// on a worker for a long script.
std::vector<WalkCorner> WalkCornersOf(const MapScene& scene);
