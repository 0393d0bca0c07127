// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapFrame.h"
#include "map/MapLook.h"
#include "map/MapScene.h"

#include <QSizeF>
#include <QStringList>

class MapCanvas;
class QPainter;

// Draws a map on a canvas: the SVG of --map, or through a painter (the forms that take one) the
// window's pane and the PNG.
namespace MapPainter {

// The paper, the grid, each floor's shade and number, the route's segments in the colour and
// line of their kind, floor changes as arrows, the start and the end, and the way back: its path
// dashed, where it ends, and the kept step where it leaves the walk. A segment whose ends
// fall on pixels already drawn for its kind is left out, so that a long script costs what shows.
void DrawMap(MapCanvas& canvas, const MapScene& scene, const MapFrame& frame,
             const MapLook::Colours& colours);
void DrawMap(QPainter& painter, const MapScene& scene, const MapFrame& frame,
             const MapLook::Colours& colours);
// Step k marked over the map.
void DrawHighlight(QPainter& painter, const MapScene& scene, const MapFrame& frame, int step,
                   const MapLook::Colours& colours);
// The step drawn nearest to a pixel, within a few pixels of it; -1 when none is.
int StepNear(const MapScene& scene, const MapFrame& frame, QPointF pixel);
// The line (from 1) of the kept step marked under a pixel, or else of the step nearest to it; 0
// when none is near.
int LineNear(const MapScene& scene, const MapFrame& frame, QPointF pixel);

// The legend: each kind of line, the marks and the floors reached, in rows no wider than `width`.
QSizeF LegendSize(const MapScene& scene, double width);
// What the legend names, in its order: its layout follows these and its width alone.
QStringList LegendNames(const MapScene& scene);
void DrawLegend(MapCanvas& canvas, const MapScene& scene, const QRectF& place,
                const MapLook::Colours& colours);
void DrawLegend(QPainter& painter, const MapScene& scene, const QRectF& place,
                const MapLook::Colours& colours);

} // namespace MapPainter
