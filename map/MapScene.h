// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"
#include "route/Segments.h"

#include <QRect>
#include <vector>

// What a map of a script shows: its route, simplified for drawing, and where its way back ends.
struct MapScene {
    Route route;
    std::vector<Segment> segments;
    WayBack back;
    QRect bounds;            // the rooms the walk reaches on any floor, the start included
    std::vector<int> floors; // the floors it reaches, from the lowest
    bool Empty() const { return route.steps.empty(); }
};

MapScene MakeMapScene(Route route);
