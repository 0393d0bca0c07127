// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/WorldMap.h"
#include "world/WorldWalk.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

// The walk of a script's lines on a world map from a start room, as the world map's walk keeps it,
// kept within a budget of lines for each edit, so that a key costs no more however long the
// script: an edit walks from its first line until the walk stands where it stood before, or
// fails; where that takes more lines than the budget, the rest is walked later, a budget at a
// time, by Continue. A line's move is kept in eight bytes, so that a line inserted or deleted
// moves little memory.
class LiveWalk {
public:
    LiveWalk(const WorldMap& map, int start, int budget)
        : map_(&map), start_(start), budget_(budget) {}

    // `count` lines from line `first` (from 0) are replaced by lines of these moves.
    void Replace(int first, int count, const std::vector<LineMove>& moves);
    // Walks on up to the budget while some lines are still to walk; true when some still are.
    bool Continue();
    bool Pending() const { return failed_ < 0 && done_ < Lines(); }

    int Lines() const { return int(steps_.size()); }
    int Start() const { return start_; }
    // The room after the line (from 0); -1 from the first failing line on, and while the line is
    // still to walk.
    int RoomAfter(int line) const;
    int RoomBefore(int line) const { return line == 0 ? start_ : RoomAfter(line - 1); }
    // The first line that tries an exit its room does not have, or -1; its message, numbered
    // from 1.
    int FailedLine() const { return failed_; }
    QString FailureText() const;

private:
    struct Step {
        LineMove::Kind kind;
        uint8_t compass;
        Gait gait;
        int32_t special; // an index into specials_ for a special line
    };
    Step StepOf(const LineMove& move);
    LineMove MoveOf(const Step& step) const;
    // Walks from the line, the room before it given, up to the budget; the walk before `until`
    // (left out) is taken as it stands once the walk stands where it stood, from `from` on.
    void Walk(int line, int room, int from, int until);

    const WorldMap* map_;
    int start_;
    int budget_;
    std::vector<Step> steps_;
    std::vector<int> rooms_;
    std::vector<QString> specials_;
    QHash<QString, int> specialIndex_;
    // The lines before `done_` are walked; from `failed_` on, where it is not -1, the walk has
    // failed and stands nowhere.
    int done_ = 0;
    int failed_ = -1;
};
