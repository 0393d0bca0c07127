// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapFrame.h"
#include "map/MapLook.h"
#include "map/MapScene.h"

#include <QImage>
#include <QSize>
#include <memory>

// A map drawn for a frame, ready to be shown: made on a worker thread, as a long walk takes a
// while to draw, and shown by the window's.
struct MapPicture {
    MapFrame frame;
    QImage image;
};

// The scene's map drawn for the frame, in an image of `size` pixels at `pixelRatio`; the scene is
// shared, so that it lives as long as the drawing.
MapPicture DrawPicture(std::shared_ptr<const MapScene> scene, const MapFrame& frame, QSize size,
                       double pixelRatio, const MapLook::Colours& colours);
