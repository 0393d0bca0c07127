// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapCanvas.h"

#include <QSize>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>
#include <optional>
#include <vector>

class QIODevice;

// The map's canvas as an SVG document, written as it is drawn: a page of the given size in pixels,
// its title and description, then what is drawn in the order it is drawn. Each run of things drawn
// in the same pen, brush and font is one group that carries them, each of the map's lines one
// polyline, so that a drawing's parts are counted by their colours. Texts are set in the family
// the font resolves to, for the viewer to measure them as they were laid out; what XML cannot hold
// is left out of them.
class SvgCanvas final : public MapCanvas {
public:
    SvgCanvas(QIODevice* device, QSize page, const QString& title, const QString& description);
    SvgCanvas(const SvgCanvas&) = delete;
    SvgCanvas& operator=(const SvgCanvas&) = delete;
    // Closes what is open and ends the document.
    void Finish();

    void SetPen(const QPen& pen) override;
    void SetBrush(const QBrush& brush) override;
    void SetFont(const QFont& font) override;
    void Save() override;
    void Restore() override;
    void Clip(const QRectF& rect) override;
    void Translate(QPointF by) override;
    void Lines(const QLineF* lines, size_t count) override;
    void Polygon(const QPointF* points, size_t count) override;
    void Polyline(const QPointF* points, size_t count) override;
    void Ellipse(QPointF centre, double radius) override;
    void Rect(const QRectF& rect, double radius) override;
    void Fill(const QRectF& rect, const QColor& colour) override;
    void Text(const QRectF& box, Qt::Alignment alignment, const QString& text) override;

private:
    struct State {
        QPen pen;
        QBrush brush;
        QFont font;
        int groups; // the clips and offsets open when saved
    };
    // Draws in a group of these attributes, the one open when it has them.
    void InStyle(const QXmlStreamAttributes& style);
    void EndStyle();
    void OpenGroup(const QString& name, const QString& value);
    QXmlStreamAttributes Stroke() const;
    QXmlStreamAttributes Shape() const;
    void Path(const QPointF* points, size_t count, bool closed);
    void RectElement(const QRectF& rect, double radius);

    QXmlStreamWriter xml_;
    State now_;
    std::vector<State> saved_;
    std::optional<QXmlStreamAttributes> style_;
    int clips_ = 0;
};
