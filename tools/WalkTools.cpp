// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/WalkTools.h"

#include "route/Route.h"
#include "tools/LineTool.h"
#include "tools/ReverseScript.h"

#include <cstdint>
#include <unordered_map>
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

// Where the walk stands with the exit pairs: a room of the grid reached through the pairs walked
// and not yet walked back, each stretch of those a place of its own.
class PairedWalk {
public:
    PairedWalk() { Enter({}); }

    // A step on the grid: true when it comes back to where the place's walk stood before, and
    // cuts the steps between.
    bool Step(QStringView line, const Room& by) {
        Place& place = places_.back();
        const Room to = Here() + by;
        const auto found = rooms_.find(Key(place.id, to));
        if (found != rooms_.end() && Stands(place, found->second, to)) {
            place.steps.resize(size_t(found->second));
            return true;
        }
        place.steps.push_back({line, to});
        rooms_[Key(place.id, to)] = int(place.steps.size());
        return false;
    }
    // A pair's line: true when it is the way back of the pair that led here, straight after it,
    // which cuts both.
    bool Pair(QStringView line, const WayBackRules& rules) {
        const Place& place = places_.back();
        if (places_.size() > 1 && place.steps.empty()) {
            const QString* back = rules.BackOf(place.entry);
            if (back && *back == line) {
                places_.pop_back();
                return true;
            }
        }
        Enter(line);
        return false;
    }
    // The lines kept so far, and a fresh start after them.
    void Keep(RunWriter& kept) {
        for (const Place& place : places_) {
            if (!place.entry.isNull())
                kept.Append(place.entry);
            for (const KeptStep& step : place.steps)
                kept.Append(step.line);
        }
        places_.clear();
        rooms_.clear();
        Enter({});
    }

private:
    struct Place {
        uint64_t id;
        QStringView entry; // the pair's line that led here; null for the walk's first place
        std::vector<KeptStep> steps;
    };
    static std::pair<uint64_t, Room> Key(uint64_t id, const Room& room) { return {id, room}; }
    struct Hash {
        size_t operator()(const std::pair<uint64_t, Room>& key) const {
            const Room& room = key.second;
            return size_t(key.first * 0x9E3779B97F4A7C15ULL ^
                          uint64_t(uint32_t(room.x)) * 0xC2B2AE3D27D4EB4FULL ^
                          uint64_t(uint32_t(room.y)) * 0x165667B19E3779F9ULL ^
                          uint64_t(uint32_t(room.z)) * 0x27D4EB2F165667C5ULL);
        }
    };
    Room Here() const {
        const Place& place = places_.back();
        return place.steps.empty() ? Room{} : place.steps.back().after;
    }
    static bool Stands(const Place& place, int steps, const Room& room) {
        return steps <= int(place.steps.size()) &&
               (steps == 0 ? Room{} : place.steps[size_t(steps - 1)].after) == room;
    }
    void Enter(QStringView entry) {
        places_.push_back({nextId_++, entry, {}});
        rooms_[Key(places_.back().id, {})] = 0;
    }

    std::vector<Place> places_;
    std::unordered_map<std::pair<uint64_t, Room>, int, Hash> rooms_;
    uint64_t nextId_ = 0;
};

void ShortenWithRules(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules) {
    const int n = script.Count();
    MeterSession session(meter, n);
    PairedWalk walk;
    RunWriter shortened;
    bool cut = false;
    int line = 0;
    for (const QStringView text : script) {
        if (line++ == n) {
            walk.Keep(shortened);
            shortened.Append(text); // the uncounted empty last run
            break;
        }
        const std::optional<LineStep> step = StepOfLine(text, rules);
        if (step && step->kind != PairStep)
            cut = walk.Step(text, step->by) || cut;
        else if (step && rules.PairOf(text) == PairedAs::TwoWay)
            cut = walk.Pair(text, rules) || cut;
        else {
            walk.Keep(shortened);
            shortened.Append(text);
        }
        meter.SetPosition(line);
    }
    walk.Keep(shortened);
    if (cut)
        script.ReplaceRuns(std::move(shortened), true);
}

} // namespace

void ShortenWalkWith(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules) {
    if (rules.Empty())
        ShortenWalk(script, meter);
    else
        ShortenWithRules(script, meter, rules);
}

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
    AddWayBackWith(script, meter, WayBackRules::None());
}

void AddWayBackWith(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules) {
    ScriptText back = script;
    ReverseScriptWith(back, meter, rules);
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
