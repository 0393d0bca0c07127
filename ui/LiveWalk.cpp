// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LiveWalk.h"

#include <algorithm>

LiveWalk::Step LiveWalk::StepOf(const LineMove& move) {
    Step step{move.kind, move.compass, move.gait, -1};
    if (move.kind == LineMove::Kind::Special) {
        const auto at = specialIndex_.constFind(move.text);
        if (at != specialIndex_.constEnd()) {
            step.special = at.value();
        } else {
            step.special = int32_t(specials_.size());
            specials_.push_back(move.text);
            specialIndex_.insert(move.text, step.special);
        }
    }
    return step;
}

LineMove LiveWalk::MoveOf(const Step& step) const {
    LineMove move;
    move.kind = step.kind;
    move.compass = step.compass;
    move.gait = step.gait;
    if (step.special >= 0)
        move.text = specials_[size_t(step.special)];
    return move;
}

int LiveWalk::RoomAfter(int line) const {
    if ((failed_ >= 0 && line >= failed_) || line >= done_)
        return -1;
    return rooms_[size_t(line)];
}

QString LiveWalk::FailureText() const {
    if (failed_ < 0)
        return QString();
    return NoExitText(*map_, failed_ + 1, steps_[size_t(failed_)].compass, RoomBefore(failed_));
}

void LiveWalk::Replace(int first, int count, const std::vector<LineMove>& moves) {
    const int added = int(moves.size());
    const int shift = added - count;
    // The lines walked as they stood, and whether some were still to walk.
    const int walked = failed_ >= 0 ? failed_ : done_;
    const bool pending = Pending();
    std::vector<Step> steps;
    steps.reserve(moves.size());
    for (const LineMove& move : moves)
        steps.push_back(StepOf(move));
    if (count == added) {
        std::copy(steps.begin(), steps.end(), steps_.begin() + first);
    } else {
        steps_.erase(steps_.begin() + first, steps_.begin() + first + count);
        steps_.insert(steps_.begin() + first, steps.begin(), steps.end());
        rooms_.erase(rooms_.begin() + first, rooms_.begin() + first + count);
        rooms_.insert(rooms_.begin() + first, size_t(added), -1);
    }
    // After a failure, or among the lines still to walk, the change walks nothing now.
    if ((failed_ >= 0 && failed_ < first) || (pending && first >= done_))
        return;
    const int oldFailed = failed_ >= first + count ? failed_ + shift : -1;
    const int until = walked + shift;
    const int room = first == 0 ? start_ : rooms_[size_t(first - 1)];
    failed_ = -1;
    done_ = first;
    Walk(first, room, first + added, until);
    // Come back to its old rooms, the walk keeps what stood after them.
    if (done_ == -2) {
        done_ = oldFailed >= 0 ? oldFailed : until;
        failed_ = oldFailed;
    }
}

void LiveWalk::Walk(int line, int room, int from, int until) {
    const int end = Lines();
    const int last = std::min(end, line + budget_);
    for (; line < end; ++line) {
        bool failed = false;
        const int exit = ExitTaken(*map_, room, MoveOf(steps_[size_t(line)]), failed);
        if (failed) {
            failed_ = line;
            done_ = line;
            return;
        }
        const int next = exit >= 0 ? map_->exits[size_t(exit)].landing : room;
        if (line >= from && line < until && next == rooms_[size_t(line)]) {
            done_ = -2; // converged
            return;
        }
        rooms_[size_t(line)] = next;
        room = next;
        if (line + 1 >= last && line + 1 < end) {
            done_ = line + 1;
            return;
        }
    }
    done_ = end;
}

bool LiveWalk::Continue() {
    if (!Pending())
        return false;
    Walk(done_, RoomBefore(done_), Lines(), 0);
    return Pending();
}
