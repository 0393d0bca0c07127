// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapLook.h"

#include "map/Contrast.h"

#include <algorithm>

int MapLook::FloorShadeIndex(int floor) {
    // The start's floor blue, the floors above it warm, those below it green, then the rest.
    const long long order = floor > 0 ? 2LL * floor - 1 : -2LL * floor;
    return int(order % FloorShades);
}

MapLook::Colours MapLook::ColoursOn(const QColor& paper) {
    static const std::array<QColor, FloorShades> pastels = {
        QColor(208, 225, 244), QColor(246, 222, 190), QColor(206, 234, 206), QColor(232, 214, 240),
        QColor(244, 210, 210), QColor(214, 236, 234), QColor(238, 234, 196), QColor(222, 222, 222)};
    const bool dark = paper.lightness() < 128;
    Colours colours;
    colours.paper = paper;
    // On a light paper the pastel itself; on a dark one the pastel's hue, strong enough to tell
    // the floors apart, at the paper's lightness so that the lines read on it as on the paper
    // (the grey one a touch lighter than the paper).
    constexpr double DarkSaturation = 0.45, GreyTouch = 0.1, LeastLightness = 0.2;
    const double lightness = std::max(double(paper.lightnessF()), LeastLightness);
    for (size_t k = 0; k < pastels.size(); ++k) {
        const QColor& pastel = pastels[k];
        if (!dark)
            colours.shades[k] = pastel;
        else if (pastel.hslHue() < 0)
            colours.shades[k] = Blend(paper, Qt::white, GreyTouch);
        else
            colours.shades[k] = QColor::fromHslF(pastel.hslHueF(), DarkSaturation, lightness);
    }
    const auto& s = colours.shades;
    const auto readable = [&](const QColor& colour) {
        return ReadableOn(colour, {paper, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]});
    };
    colours.grid = dark ? Blend(paper, Qt::white, 0.12) : QColor(226, 224, 216);
    colours.ink = readable(dark ? QColor(225, 228, 232) : QColor(52, 58, 64));
    colours.move = readable(dark ? QColor(138, 180, 248) : QColor(28, 100, 196));
    colours.sneak = readable(dark ? QColor(200, 150, 245) : QColor(132, 60, 180));
    colours.put = readable(dark ? QColor(250, 160, 100) : QColor(222, 92, 20));
    // A hue between the sneak's and the end's, which no other line or mark takes.
    colours.pair = readable(dark ? QColor(245, 130, 205) : QColor(184, 26, 122));
    colours.start = readable(dark ? QColor(110, 210, 125) : QColor(43, 138, 62));
    colours.end = readable(dark ? QColor(255, 130, 130) : QColor(201, 42, 42));
    colours.back = readable(dark ? QColor(80, 210, 200) : QColor(0, 128, 120));
    colours.highlight = QColor(255, 200, 0);
    return colours;
}
