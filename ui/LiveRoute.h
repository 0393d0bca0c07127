// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/RouteLines.h"

#include <QString>
#include <optional>

class ScriptBox;

// The route of the script box's lines, kept while it is followed: each change re-reads the lines
// it touched, once the event that made it is through.
class LiveRoute {
public:
    explicit LiveRoute(ScriptBox* box) : box_(box) {}

    // Followed from the box's lines as they stand, or let go of.
    void Follow();
    void LetGo();
    bool Following() const { return route_.has_value(); }

    // The box's lines changed, as the box tells them.
    void LinesEdited(int first, int removed, int added);
    // The lines changed since are read.
    void CatchUp();

    // Whether any line became something else to the route since its blocks were last taken, or
    // since it was followed; the lines caught up first.
    bool Changed();
    // The route's lines, shared, and the text of the last put line; the lines caught up first.
    RouteBlocks Blocks();
    QString LastPutText() const;

private:
    ScriptBox* box_;
    std::optional<RouteLines> route_;
    // The lines changed and not yet read, from `dirtyFrom_` up to `dirtyTo_` left out.
    int dirtyFrom_ = 0;
    int dirtyTo_ = 0;
    bool changed_ = false;
};
