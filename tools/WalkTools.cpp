// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/WalkTools.h"

#include "route/Route.h"
#include "tools/LineTool.h"
#include "tools/ReverseScript.h"

#include <cstdint>
#include <vector>

namespace {

// The rooms stood in since the last line that is no step, each with how many steps of the kept
// stretch led there. Entries are never removed: one counts only while the stretch still stands
// in that room after that many steps, so that cutting a detour costs nothing for its rooms, and
// only in the stretch it was made in, so that a new stretch starts with an empty table at once.
class RoomsStoodIn {
public:
    RoomsStoodIn() : table_(256) {}

    // A line that is no step: the stretch after it starts afresh.
    void NewStretch() {
        ++stretch_;
        used_ = 0;
    }
    void Put(const Room& room, int steps) {
        size_t at = IndexOf(room);
        if (!Holds(table_[at]) && 2 * ++used_ > table_.size()) {
            Grow();
            at = IndexOf(room);
        }
        table_[at] = {room, steps, stretch_};
    }
    // How many steps led to the room while `stands(steps, room)` says the stretch still stands
    // there after them, or -1.
    template <typename Stands> int StepsTo(const Room& room, Stands stands) const {
        const Slot& slot = table_[IndexOf(room)];
        return Holds(slot) && stands(slot.steps, room) ? slot.steps : -1;
    }

private:
    struct Slot {
        Room room;
        int steps = 0;
        uint32_t stretch = 0; // 0 for none
    };

    bool Holds(const Slot& slot) const { return slot.stretch == stretch_; }

    // The room's slot, or the free one where it would go.
    size_t IndexOf(const Room& room) const {
        const uint64_t hash = uint64_t(uint32_t(room.x)) * 0x9E3779B97F4A7C15ULL ^
                              uint64_t(uint32_t(room.y)) * 0xC2B2AE3D27D4EB4FULL ^
                              uint64_t(uint32_t(room.z)) * 0x165667B19E3779F9ULL;
        const size_t mask = table_.size() - 1;
        for (size_t at = size_t(hash ^ hash >> 29) & mask;; at = (at + 1) & mask)
            if (!Holds(table_[at]) || table_[at].room == room)
                return at;
    }

    void Grow() {
        std::vector<Slot> held = std::move(table_);
        table_.assign(2 * held.size(), Slot{});
        for (const Slot& slot : held)
            if (Holds(slot))
                table_[IndexOf(slot.room)] = slot;
    }

    std::vector<Slot> table_;
    size_t used_ = 0;
    uint32_t stretch_ = 1;
};

struct KeptStep {
    QStringView line;
    Room after;
};

} // namespace

void ShortenWalk(ScriptText& script, ProgressMeter& meter) {
    const int n = script.Count();
    MeterSession session(meter, n);
    RoomsStoodIn rooms;
    // The steps since the last line that is no step, as far as they are kept, and the room that
    // stretch began in.
    std::vector<KeptStep> stretch;
    Room start;
    rooms.Put(start, 0);
    const auto here = [&] { return stretch.empty() ? start : stretch.back().after; };
    const auto stands = [&](int steps, const Room& room) {
        return steps <= int(stretch.size()) &&
               (steps == 0 ? start : stretch[size_t(steps - 1)].after) == room;
    };
    RunWriter shortened;
    const auto keepStretch = [&] {
        for (const KeptStep& step : stretch)
            shortened.Append(step.line);
        stretch.clear();
    };
    bool cut = false;
    int line = 0;
    for (const QStringView text : script) {
        if (line++ == n) {
            keepStretch();
            shortened.Append(text); // the uncounted empty last run
            break;
        }
        if (const std::optional<LineStep> step = StepOfLine(text)) {
            const Room to = here() + step->by;
            if (const int back = rooms.StepsTo(to, stands); back >= 0) {
                stretch.resize(size_t(back));
                cut = true;
            } else {
                stretch.push_back({text, to});
                rooms.Put(to, int(stretch.size()));
            }
        } else {
            start = here();
            keepStretch();
            shortened.Append(text);
            rooms.NewStretch();
            rooms.Put(start, 0);
        }
        meter.SetPosition(line);
    }
    keepStretch();
    if (cut)
        script.ReplaceRuns(std::move(shortened), true);
}

void AddWayBack(ScriptText& script, ProgressMeter& meter) {
    ScriptText back = script;
    ReverseScript(back, meter);
    RunWriter both;
    const int lines = script.Count();
    int line = 0;
    for (const QStringView text : script)
        if (line++ < lines)
            both.Append(text);
    for (const QStringView text : back)
        both.Append(text);
    script.ReplaceRuns(std::move(both), true);
}
