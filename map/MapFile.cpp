// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapFile.h"

#include "map/MapCanvas.h"
#include "map/MapFrame.h"
#include "map/MapLook.h"
#include "map/MapPainter.h"
#include "map/PainterCanvas.h"
#include "map/SvgCanvas.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int Margin = 16;
constexpr int TitlePixels = 16;
constexpr int TextPixels = 13;
// Rooms apart on a page, unless the walk is too wide for the largest page.
constexpr int RoomPixels = 28;
constexpr int LeastMap = 360;
constexpr int MostMap = 2400;

QFont PageFont(int pixels, bool bold) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

int TextLine(int pixels) { return QFontMetrics(PageFont(pixels, false)).height(); }

int FooterHeight(const MapScene& scene, int width) {
    return int(MapPainter::LegendSize(scene, width - 2 * Margin).height()) + Margin +
           2 * TextLine(TextPixels) + Margin;
}

QSize MapSize(const MapScene& scene) {
    const auto side = [](int rooms) {
        return std::clamp((rooms + 1) * RoomPixels, LeastMap, MostMap);
    };
    return {side(scene.Bounds().width()), side(scene.Bounds().height())};
}

} // namespace

QSize MapFile::PageSize(const MapScene& scene) {
    const QSize map = MapSize(scene);
    // As wide as the map, or as the lines under it.
    const QFontMetrics metrics(PageFont(TextPixels, false));
    int text = 0;
    for (const QString& line : WhereItEnds(scene.End(), scene.Back(), scene.linesBefore))
        text = std::max(text, metrics.horizontalAdvance(line));
    const int width = std::max(map.width(), text) + 2 * Margin;
    return {width, Margin + TextLine(TitlePixels) + Margin / 2 + map.height() +
                       FooterHeight(scene, width)};
}

void MapFile::DrawPage(MapCanvas& canvas, const MapScene& scene, const QString& title,
                       const QSize& page) {
    const MapLook::Colours colours = MapLook::ColoursOn(MapLook::FilePaper);
    canvas.Fill(QRect(QPoint(), page), Qt::white);
    canvas.SetPen(colours.ink);
    canvas.SetFont(PageFont(TitlePixels, true));
    const int titleLine = TextLine(TitlePixels);
    canvas.Text(QRect(Margin, Margin, page.width() - 2 * Margin, titleLine), Qt::AlignLeft, title);

    const int footer = FooterHeight(scene, page.width());
    const QRectF area(Margin, Margin + titleLine + Margin / 2, page.width() - 2 * Margin,
                      page.height() - footer - (Margin + titleLine + Margin / 2));
    MapPainter::DrawMap(canvas, scene, MapFrame(scene.Bounds(), area), colours);
    // The frame's line on whole pixels, just inside the map's area.
    canvas.SetPen(QPen(colours.grid, 1));
    canvas.SetBrush(Qt::NoBrush);
    canvas.Rect(area.adjusted(0.5, 0.5, -0.5, -0.5), 0);

    const QSizeF legend = MapPainter::LegendSize(scene, area.width());
    const QRectF legendPlace(QPointF(Margin, area.bottom() + Margin), legend);
    MapPainter::DrawLegend(canvas, scene, legendPlace, colours);
    canvas.SetPen(colours.ink);
    canvas.SetFont(PageFont(TextPixels, false));
    int y = int(legendPlace.bottom()) + Margin;
    for (const QString& line : WhereItEnds(scene.End(), scene.Back(), scene.linesBefore)) {
        canvas.Text(QRect(Margin, y, page.width() - 2 * Margin, TextLine(TextPixels)),
                    Qt::AlignLeft, line);
        y += TextLine(TextPixels);
    }
}

QByteArray MapFile::Svg(const MapScene& scene, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QSize page = PageSize(scene);
    SvgCanvas canvas(
        &buffer, page, title,
        WhereItEnds(scene.End(), scene.Back(), scene.linesBefore).join(QLatin1Char('\n')));
    DrawPage(canvas, scene, title, page);
    canvas.Finish();
    return buffer.data();
}

QImage MapFile::Png(const MapScene& scene, const QString& title) {
    const QSize page = PageSize(scene);
    QImage image(page, QImage::Format_RGB32);
    QPainter painter(&image);
    {
        PainterCanvas canvas(painter);
        DrawPage(canvas, scene, title, page);
    }
    painter.end();
    return image;
}

void MapFile::Write(const QString& path, const MapScene& scene, const QString& title) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("svg")) {
        bytes = Svg(scene, title);
    } else if (suffix == QLatin1String("png")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Png(scene, title).save(&buffer, "PNG");
    } else {
        //: %1 is the file named for the map; the formats' names stay as they are.
        throw Failure(QCoreApplication::translate(
                          "MapFile", "Unknown map format %1; the formats are svg and png")
                          .arg(path));
    }
    WriteFileAtomically(path, bytes);
}
