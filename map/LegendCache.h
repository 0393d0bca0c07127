// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapLook.h"
#include "map/MapScene.h"

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <optional>

class QPainter;

// The legend of a map shown in a window, laid out and drawn once for what it lists, its width and
// its colours, and again only when one of them changes: at every paint, laying it out and drawing
// it cost more than the rest of the paint.
class LegendCache {
public:
    // Where the legend stands in an area of `size`: over the foot of the map, across its width.
    QRectF Place(const MapScene& scene, QSizeF size);
    void Draw(QPainter& painter, const MapScene& scene, QSizeF size,
              const MapLook::Colours& colours);

private:
    // What the legend's layout follows: what it names, and the width it has.
    struct Lists {
        QStringList names;
        double width;
        bool operator==(const Lists&) const = default;
    };
    static Lists ListsOf(const MapScene& scene, double width);

    std::optional<Lists> placed_;
    QSizeF size_;
    // The drawing, for the lists, paper and pixel ratio it was drawn with.
    std::optional<Lists> drawn_;
    QRgb paper_ = 0;
    QImage image_;
};
