// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/LegendCache.h"

#include "map/MapPainter.h"

#include <QPainter>

namespace {

// The legend's distance from the area's sides and foot.
constexpr double Inset = 8;

} // namespace

LegendCache::Lists LegendCache::ListsOf(const MapScene& scene, double width) {
    return {MapPainter::LegendNames(scene), width};
}

QRectF LegendCache::Place(const MapScene& scene, QSizeF size) {
    Lists lists = ListsOf(scene, size.width() - 2 * Inset);
    if (placed_ != lists) {
        size_ = MapPainter::LegendSize(scene, lists.width);
        placed_ = std::move(lists);
    }
    return QRectF(QPointF(Inset, size.height() - size_.height() - Inset), size_);
}

void LegendCache::Draw(QPainter& painter, const MapScene& scene, QSizeF size,
                       const MapLook::Colours& colours) {
    const QRectF place = Place(scene, size);
    const double ratio = painter.device()->devicePixelRatioF();
    if (drawn_ != placed_ || paper_ != colours.paper.rgba() || image_.devicePixelRatio() != ratio) {
        image_ = QImage((place.size() * ratio).toSize() + QSize(1, 1),
                        QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
        QPainter drawing(&image_);
        MapPainter::DrawLegend(drawing, scene, QRectF(QPointF(0, 0), place.size()), colours);
        drawn_ = placed_;
        paper_ = colours.paper.rgba();
    }
    painter.drawImage(place.topLeft(), image_);
}
