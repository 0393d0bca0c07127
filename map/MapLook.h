// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <array>

// The map's colours on its paper: a light paper in the SVG and the PNG, so that a map looks as it
// will when shown around, and the style's base in the window's pane. Every line, mark and text
// reads (4.5:1) on the paper and on each floor's shade; the grid stays faint, as it is no
// information of its own.
namespace MapLook {
inline const QColor FilePaper{251, 250, 246};
// Each floor in its own shade, going round after eight.
inline constexpr int FloorShades = 8;
int FloorShadeIndex(int floor);

struct Colours {
    QColor paper, grid, ink, move, sneak, put, pair, start, end, back, highlight;
    std::array<QColor, FloorShades> shades;
    QColor FloorShade(int floor) const { return shades[size_t(FloorShadeIndex(floor))]; }
};
Colours ColoursOn(const QColor& paper);
} // namespace MapLook
