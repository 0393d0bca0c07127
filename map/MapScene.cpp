// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapScene.h"

#include <algorithm>

MapScene MakeMapScene(Route route) {
    MapScene scene;
    scene.back = ReadWayBack(route);
    scene.segments = SimplifyRoute(route);
    scene.wayBack = WayBackPath(route);
    scene.route = std::move(route);
    // The walk and its way back, which may reach rooms and floors the walk does not.
    int left = 0, right = 0, bottom = 0, top = 0, low = 0, high = 0;
    const auto reach = [&](const Room& room) {
        left = std::min(left, room.x);
        right = std::max(right, room.x);
        bottom = std::min(bottom, room.y);
        top = std::max(top, room.y);
        low = std::min(low, room.z);
        high = std::max(high, room.z);
    };
    for (const Segment& segment : scene.segments)
        reach(segment.to);
    for (const WayBackCorner& corner : scene.wayBack)
        reach(corner.room);
    scene.bounds = QRect(QPoint(left, bottom), QPoint(right, top));
    std::vector<bool> reached(size_t(high - low + 1), false);
    reached[size_t(-low)] = true;
    for (const Segment& segment : scene.segments)
        reached[size_t(segment.to.z - low)] = true;
    for (const WayBackCorner& corner : scene.wayBack)
        reached[size_t(corner.room.z - low)] = true;
    for (int floor = low; floor <= high; ++floor)
        if (reached[size_t(floor - low)])
            scene.floors.push_back(floor);
    return scene;
}
