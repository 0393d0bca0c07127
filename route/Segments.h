// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"

// The route as a map draws it: each run of steps of one kind that lead the same way is one
// segment, so that a long corridor costs one stroke rather than one a room.
struct Segment {
    Room from;
    Room to;
    StepKind kind;
    int firstStep; // indexes into the route's steps, both included
    int lastStep;
    bool ChangesFloor() const { return from.z != to.z; }
    bool operator==(const Segment&) const = default;
};
