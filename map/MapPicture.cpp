// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapPicture.h"

#include "map/MapPainter.h"

#include <QPainter>

MapPicture DrawPicture(std::shared_ptr<const MapScene> scene, const MapFrame& frame, QSize size,
                       double pixelRatio, const MapLook::Colours& colours) {
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {frame, {}};
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    MapPainter::DrawMap(painter, *scene, frame, colours);
    painter.end();
    return {frame, std::move(image)};
}
