// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapFrame.h"

#include <algorithm>

MapFrame::MapFrame(const QRect& rooms, const QRectF& area, const QRectF& fitInto) : area_(area) {
    QRectF fit = fitInto.isEmpty() ? area : fitInto;
    // A marker's size of room around the walk, so that no mark on an outer room is cut.
    if (fit.width() > 4 * FitMargin && fit.height() > 4 * FitMargin)
        fit.adjust(FitMargin, FitMargin, -FitMargin, -FitMargin);
    // Half a room of room around the walk, and rooms no further apart than a comfortable step.
    constexpr double MostPixels = 48;
    const double across = std::max(1, rooms.width());
    const double down = std::max(1, rooms.height());
    size_ = std::min({fit.width() / (across + 1), fit.height() / (down + 1), MostPixels});
    middle_ =
        QPointF(rooms.left() + (rooms.width() - 1) / 2.0, rooms.top() + (rooms.height() - 1) / 2.0);
    centre_ = fit.center();
}

QPointF MapFrame::RoomAt(QPointF pixel) const {
    return {middle_.x() + (pixel.x() - centre_.x()) / size_,
            middle_.y() - (pixel.y() - centre_.y()) / size_};
}

MapFrame MapFrame::ZoomedAbout(QPointF pixel, double factor) const {
    MapFrame zoomed = *this;
    const QPointF fixed = RoomAt(pixel);
    zoomed.size_ = std::clamp(size_ * factor, 0.0005, 400.0);
    // The room under the pixel stays under it.
    zoomed.centre_ = pixel - QPointF((fixed.x() - middle_.x()) * zoomed.size_,
                                     -(fixed.y() - middle_.y()) * zoomed.size_);
    return zoomed;
}

MapFrame MapFrame::Shifted(QPointF by) const {
    MapFrame shifted = *this;
    shifted.centre_ += by;
    return shifted;
}

MapFrame MapFrame::Resized(const QRectF& area) const {
    MapFrame resized = Shifted(area.center() - area_.center());
    resized.area_ = area;
    return resized;
}
