// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"

#include <vector>

// The route as a map draws it: each run of steps of one kind that lead the same way is one
// segment, so that a long corridor costs one stroke rather than one a room.
struct Segment {
    Room from;
    Room to;
    StepKind kind;
    int firstStep; // indexes into the route's steps, both included
    int lastStep;
    bool ChangesFloor() const { return from.z != to.z; }
};

std::vector<Segment> SimplifyRoute(const Route& route);

// The step of a line (from 1), or -1 when the line is no step.
int StepAtLine(const Route& route, int line);
// The segment that holds step k, and the room the step leads from.
int SegmentOfStep(const std::vector<Segment>& segments, int step);
Room StepStart(const Segment& segment, const Route& route, int step);
