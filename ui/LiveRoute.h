// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/RouteLines.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ScriptBox;

// Lines of a box handed to a worker thread, with the route as it stood and the exit pairs as
// they stood, to be read there.
struct LinesToRead {
    RouteLines route;
    int from = 0;
    int count = 0;
    std::string bytes;
    std::shared_ptr<const WayBackRules> rules = std::make_shared<const WayBackRules>();
};
// The route with those lines read, and whether any of them became something else to it.
struct LinesRead {
    RouteLines route;
    bool changed = false;
};
LinesRead ReadLines(LinesToRead lines);

// The route of the script box's lines, kept while it is followed: each change re-reads the lines
// it touched. A few lines, as a key or a paste changes, are read at once; more, as a tool or a
// file changes, are handed to a worker a slice at a time, so that the window never waits for a
// long script to be read.
class LiveRoute {
public:
    explicit LiveRoute(ScriptBox* box) : box_(box) {}

    // Followed from the box's lines as they stand, all of them still to read, or let go of.
    void Follow();
    void LetGo();
    bool Following() const { return route_.has_value() || handedOut_; }

    // The box's lines changed, as the box tells them.
    void LinesEdited(int first, int removed, int added);
    // The exit pairs whose lines are pair steps, copied for the workers that read lines: every
    // line is read again with them.
    void TakeRules(const WayBackRules& rules);
    // Whether more lines are still to read than are read at once.
    bool ManyToRead() const;
    // The lines changed since are read; none while lines are handed out.
    void CatchUp();
    // The next slice of the lines still to read, and the route, handed out until taken back;
    // edits told meanwhile are kept, and done again on the route that comes back.
    LinesToRead HandOut();
    void TakeBack(LinesRead read);

    // Whether any line became something else to the route since its blocks were last taken, or
    // since it was followed; the lines caught up first.
    bool Changed();
    // The route's lines, shared, and the text of the last put line; the lines caught up first.
    RouteBlocks Blocks();
    QString LastPutText() const;

private:
    struct Edit {
        int first, removed, added;
    };
    // Lines added or removed are held as empty lines until they are read, so that the lines
    // after them keep their numbers right.
    static void Hold(RouteLines& route, const Edit& edit, bool& changed);

    ScriptBox* box_;
    std::shared_ptr<const WayBackRules> rules_ = std::make_shared<const WayBackRules>();
    std::optional<RouteLines> route_;
    // The lines changed and not yet read, from `dirtyFrom_` up to `dirtyTo_` left out.
    int dirtyFrom_ = 0;
    int dirtyTo_ = 0;
    bool changed_ = false;
    // While the route is handed out, the edits that added or removed lines since.
    bool handedOut_ = false;
    std::vector<Edit> editsOut_;
};
