// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"
#include "route/Segments.h"

#include <QRect>
#include <vector>

// What a map of a script shows: its route, simplified for drawing, and its way back.
struct MapScene {
    Route route;
    std::vector<Segment> segments;
    WayBack back;
    std::vector<WayBackCorner> wayBack; // the way back's path, from the end of the walk
    // The lines before the script where it is read from, for the line numbers told: a file's
    // header, none in the window.
    int linesBefore = 0;
    QRect bounds;            // the rooms the walk reaches on any floor, the start included
    std::vector<int> floors; // the floors it reaches, from the lowest
    bool Empty() const { return route.steps.empty(); }
};

MapScene MakeMapScene(Route route);
