// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapCanvas.h"

#include <QSize>
#include <cstdint>
#include <vector>

class QPainter;

// A drawing kept as it was drawn, each stroke and shape with the pixels it may touch, so that it
// is drawn again only where something on it changed: a strip's fingerprint sums up, in their
// order, the pieces that fall on it and the pens, brushes and clips they are drawn with. Lines are
// kept in the runs of sixteen a painter strokes them in, each run as one path, so that a strip
// drawn again is what the whole drawing made of it, pixel for pixel.
class RecordingCanvas final : public MapCanvas {
public:
    RecordingCanvas();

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

    // The fingerprint of each strip of `rows` device pixels across an image of `device` pixels,
    // `ratio` of them to a pixel drawn, from the top. Strips the image's width, as a painter
    // blends a row's pixels a few at a time: a piece cut at a side of a tile would come out a
    // shade apart from the whole.
    std::vector<uint64_t> Fingerprints(QSize device, int rows, double ratio) const;
    // The points of its lines and shapes, as a measure of what it costs to draw.
    size_t Points() const { return points_.size(); }
    // The drawing done again on the painter within `rect`: only what may touch it, clipped to it.
    void Replay(QPainter& painter, const QRectF& rect) const;

private:
    enum class Kind : uint8_t {
        Pen,
        Brush,
        Font,
        Save,
        Restore,
        Clip,
        Translate,
        Lines,
        Polygon,
        Polyline,
        Ellipse,
        Rect,
        Fill,
        Text
    };
    struct Op {
        Kind kind;
        uint32_t first = 0; // into the points, or the pen, brush, font or text
        uint32_t count = 0;
        double value = 0; // a radius, or an alignment
        QRectF bounds;    // where a piece drawn may touch, as drawn; none for the rest
        uint64_t print = 0;
    };
    struct State {
        uint64_t print;
        QPointF offset;
        double penReach;
    };
    void Add(Kind kind, uint64_t print);
    void Draw(Kind kind, uint32_t first, uint32_t count, double value, QRectF bounds,
              uint64_t print);
    uint32_t Keep(const QPointF* points, size_t count);
    QRectF Around(const QPointF* points, size_t count, double reach) const;

    std::vector<Op> ops_;
    std::vector<QPointF> points_;
    std::vector<QPen> pens_;
    std::vector<QBrush> brushes_;
    std::vector<QFont> fonts_;
    std::vector<QString> texts_;
    std::vector<State> saved_;
    State state_;
};
