// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The map's colours, the same in the window, the SVG and the PNG: a light paper whatever the
// style, so that a map looks as it will when shown around.
namespace MapLook {
inline const QColor Paper{251, 250, 246};
inline const QColor Grid{226, 224, 216};
inline const QColor Ink{52, 58, 64};
inline const QColor Move{28, 100, 196};
inline const QColor Sneak{132, 60, 180};
inline const QColor Put{222, 92, 20};
inline const QColor Start{43, 138, 62};
inline const QColor End{201, 42, 42};
inline const QColor Highlight{255, 200, 0};
// Each floor in its own shade, going round after eight.
inline constexpr int FloorShades = 8;
int FloorShadeIndex(int floor);
QColor ShadeAt(int index);
inline QColor FloorShade(int floor) { return ShadeAt(FloorShadeIndex(floor)); }
} // namespace MapLook
