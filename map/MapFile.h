// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapScene.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class MapCanvas;

// A map as a page of its own: the title, the map, the legend, and where the walk and its way
// back end.
namespace MapFile {

QSize PageSize(const MapScene& scene);
void DrawPage(MapCanvas& canvas, const MapScene& scene, const QString& title, const QSize& page);

QByteArray Svg(const MapScene& scene, const QString& title);
QImage Png(const MapScene& scene, const QString& title);

// Writes the page to `path`, SVG or PNG by its suffix, replacing the file in one step. Another
// suffix fails and names the two; a write that fails, with its reason.
void Write(const QString& path, const MapScene& scene, const QString& title);

} // namespace MapFile
