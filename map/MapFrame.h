// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Route.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

// Where rooms fall on a drawing: the walk's rooms fitted into an area, north up, then zoomed
// about a point and moved by a drag.
class MapFrame {
public:
    // The pixels kept clear about the fitted walk: the widest mark drawn on a room, the way back's
    // ring, reaches this far from it.
    static constexpr double FitMargin = 14;
    MapFrame() = default;
    // The rooms fitted into `fitInto`, or the whole area when it is empty.
    MapFrame(const QRect& rooms, const QRectF& area, const QRectF& fitInto = {});

    QPointF At(const Room& room) const { return At(room.x, room.y); }
    QPointF At(double x, double y) const {
        return {centre_.x() + (x - middle_.x()) * size_, centre_.y() - (y - middle_.y()) * size_};
    }
    // The point of the rooms' plane under a pixel.
    QPointF RoomAt(QPointF pixel) const;
    // The pixels from one room to the next.
    double RoomSize() const { return size_; }
    QRectF Area() const { return area_; }

    // The same frame zoomed by a factor about a pixel, which stays where it is.
    MapFrame ZoomedAbout(QPointF pixel, double factor) const;
    MapFrame Shifted(QPointF by) const;
    // The same frame in another area, moved with the area's centre.
    MapFrame Resized(const QRectF& area) const;

private:
    QRectF area_;
    QPointF middle_; // the rooms' point drawn at centre_
    QPointF centre_;
    double size_ = 1;
};
