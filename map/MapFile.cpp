// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapFile.h"

#include "map/MapFrame.h"
#include "map/MapLook.h"
#include "map/MapPainter.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>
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

// The text without the characters XML cannot hold (control characters but tab and line breaks,
// lone surrogates, U+FFFE and U+FFFF).
QString XmlChars(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k].unicode();
        if (QChar::isHighSurrogate(unit) && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            kept += text.mid(k++, 2);
            continue;
        }
        const bool allowed = unit == u'\t' || unit == u'\n' || unit == u'\r' ||
                             (unit >= 0x20 && !QChar::isSurrogate(unit) && unit < 0xFFFE);
        if (allowed)
            kept += QChar(unit);
    }
    return kept;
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

void MapFile::DrawPage(QPainter& painter, const MapScene& scene, const QString& title,
                       const QSize& page) {
    const MapLook::Colours colours = MapLook::ColoursOn(MapLook::FilePaper);
    painter.fillRect(QRect(QPoint(), page), Qt::white);
    painter.setPen(colours.ink);
    painter.setFont(PageFont(TitlePixels, true));
    const int titleLine = TextLine(TitlePixels);
    painter.drawText(QRect(Margin, Margin, page.width() - 2 * Margin, titleLine),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    const int footer = FooterHeight(scene, page.width());
    const QRectF area(Margin, Margin + titleLine + Margin / 2, page.width() - 2 * Margin,
                      page.height() - footer - (Margin + titleLine + Margin / 2));
    MapPainter::DrawMap(painter, scene, MapFrame(scene.Bounds(), area), colours);
    painter.setPen(QPen(colours.grid, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);

    const QSizeF legend = MapPainter::LegendSize(scene, area.width());
    const QRectF legendPlace(QPointF(Margin, area.bottom() + Margin), legend);
    MapPainter::DrawLegend(painter, scene, legendPlace, colours);
    painter.setPen(colours.ink);
    painter.setFont(PageFont(TextPixels, false));
    int y = int(legendPlace.bottom()) + Margin;
    for (const QString& line : WhereItEnds(scene.End(), scene.Back(), scene.linesBefore)) {
        painter.drawText(QRect(Margin, y, page.width() - 2 * Margin, TextLine(TextPixels)),
                         Qt::AlignLeft | Qt::AlignVCenter, XmlChars(line));
        y += TextLine(TextPixels);
    }
}

QByteArray MapFile::Svg(const MapScene& scene, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QSize page = PageSize(scene);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(page);
    svg.setViewBox(QRect(QPoint(), page));
    // The generator writes its title and description into the file as they are: they are made
    // well-formed here. What is drawn it escapes itself, but keeps every character.
    const QString shown = XmlChars(title);
    svg.setTitle(shown.toHtmlEscaped());
    svg.setDescription(
        XmlChars(WhereItEnds(scene.End(), scene.Back(), scene.linesBefore).join(QLatin1Char('\n')))
            .toHtmlEscaped());
    QPainter painter(&svg);
    DrawPage(painter, scene, shown, page);
    painter.end();
    return buffer.data();
}

QImage MapFile::Png(const MapScene& scene, const QString& title) {
    const QSize page = PageSize(scene);
    QImage image(page, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawPage(painter, scene, title, page);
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
