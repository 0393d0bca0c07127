// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapFrame.h"
#include "map/MapLook.h"
#include "map/MapScene.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

// A map drawn for a frame, ready to be shown: made on a worker thread, as a long walk takes a
// while to draw, and shown by the window's. Its image is drawn in strips across it, each with the
// fingerprint of what falls on it, so that the next drawing of the same size draws again only the
// strips where something changed: an edit costs the rows its segments cross, not the whole walk.
struct MapPicture {
    // A strip's rows, in the image's pixels.
    static constexpr int Strip = 32;
    MapFrame frame;
    QImage image;
    // Each strip's fingerprint, from the top, and how many strips this drawing drew.
    std::vector<uint64_t> prints;
    int drawn = 0;
};

// The scene's map drawn for the frame, in an image of `size` pixels at `pixelRatio`; the scene is
// shared, so that it lives as long as the drawing. The strips of `before` that nothing changed on
// are kept as they were.
MapPicture DrawPicture(std::shared_ptr<const MapScene> scene, const MapFrame& frame, QSize size,
                       double pixelRatio, const MapLook::Colours& colours, MapPicture before = {});
