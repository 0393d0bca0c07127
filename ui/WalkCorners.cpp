// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WalkCorners.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>

namespace {

struct RoomHash {
    size_t operator()(const Room& room) const {
        const std::hash<long long> hash;
        return hash((static_cast<long long>(room.x) << 32) ^ (static_cast<long long>(room.y) << 8) ^
                    room.z);
    }
};

} // namespace

std::vector<WalkCorner> WalkCornersOf(const MapScene& scene) {
    std::vector<WalkCorner> turns;
    std::optional<Room> start, way;
    Room at;
    int line = 0, lastStepLine = 0;
    scene.ForEachPart([&](const MapScene::Part& part) {
        if (!start)
            start = part.start;
        at = part.start;
        const std::vector<LineCode>& codes = part.block.codes;
        for (size_t k = 0; k < codes.size(); ++k) {
            if (!IsStepCode(codes[k]))
                continue;
            const Room by = WayOfCode(codes[k]);
            if (way && by != *way)
                turns.push_back({at, lastStepLine});
            at = at + by;
            way = by;
            lastStepLine = line + int(k) + 1;
        }
        line += int(codes.size());
    });
    std::vector<WalkCorner> corners;
    if (!start)
        return corners;
    // A few for a room, which the walk may reach in as many rooms of the world's map: where the
    // compass's way back is wrong, each is named.
    constexpr int MostAtARoom = 3;
    std::unordered_map<Room, int, RoomHash> taken;
    const auto take = [&](const WalkCorner& corner) {
        if (++taken[corner.at] <= MostAtARoom)
            corners.push_back(corner);
    };
    take({*start, 0});
    if (way)
        take({at, lastStepLine});
    for (const WalkCorner& turn : turns)
        take(turn);
    return corners;
}
