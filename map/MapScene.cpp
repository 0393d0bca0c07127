// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapScene.h"

#include <algorithm>

MapScene MakeMapScene(Route route) {
    MapScene scene;
    scene.back = ReadWayBack(route);
    scene.segments = SimplifyRoute(route);
    scene.route = std::move(route);
    int left = 0, right = 0, bottom = 0, top = 0, low = 0, high = 0;
    for (const Segment& segment : scene.segments) {
        left = std::min(left, segment.to.x);
        right = std::max(right, segment.to.x);
        bottom = std::min(bottom, segment.to.y);
        top = std::max(top, segment.to.y);
        low = std::min(low, segment.to.z);
        high = std::max(high, segment.to.z);
    }
    scene.bounds = QRect(QPoint(left, bottom), QPoint(right, top));
    std::vector<bool> reached(size_t(high - low + 1), false);
    reached[size_t(-low)] = true;
    for (const Segment& segment : scene.segments)
        reached[size_t(segment.to.z - low)] = true;
    for (int floor = low; floor <= high; ++floor)
        if (reached[size_t(floor - low)])
            scene.floors.push_back(floor);
    return scene;
}
