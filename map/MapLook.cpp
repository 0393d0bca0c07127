// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapLook.h"

#include <array>

int MapLook::FloorShadeIndex(int floor) {
    // The start's floor blue, the floors above it warm, those below it green, then the rest.
    const long long order = floor > 0 ? 2LL * floor - 1 : -2LL * floor;
    return int(order % FloorShades);
}

QColor MapLook::ShadeAt(int index) {
    static const std::array<QColor, FloorShades> shades = {
        QColor(208, 225, 244), QColor(246, 222, 190), QColor(206, 234, 206), QColor(232, 214, 240),
        QColor(244, 210, 210), QColor(214, 236, 234), QColor(238, 234, 196), QColor(222, 222, 222)};
    return shades[size_t(index)];
}
