// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstddef>

// What a map is drawn on: the few operations its drawing uses, so that one drawing goes to a
// painter (the window's pane, a PNG) and into an SVG alike. Lines, outlines and texts take the
// pen, shapes are filled with the brush, texts are set in the font. The drawing measures its texts
// itself, with QFontMetricsF of the font it sets, so that every body lays it out the same.
class MapCanvas {
public:
    virtual ~MapCanvas() = default;

    virtual void SetPen(const QPen& pen) = 0;
    virtual void SetBrush(const QBrush& brush) = 0;
    virtual void SetFont(const QFont& font) = 0;

    // Pen, brush, font, clip and offset are kept until the matching Restore.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    // What follows is drawn only within `rect`, as well as within any clip already set.
    virtual void Clip(const QRectF& rect) = 0;
    // What follows is moved by `by`.
    virtual void Translate(QPointF by) = 0;

    virtual void Lines(const QLineF* lines, size_t count) = 0;
    // A path through the points, closed and filled or open and only stroked.
    virtual void Polygon(const QPointF* points, size_t count) = 0;
    virtual void Polyline(const QPointF* points, size_t count) = 0;
    virtual void Ellipse(QPointF centre, double radius) = 0;
    // A rectangle with corners rounded by `radius`, square when it is 0.
    virtual void Rect(const QRectF& rect, double radius) = 0;
    // The rectangle filled with the colour, without an outline and whatever the brush.
    virtual void Fill(const QRectF& rect, const QColor& colour) = 0;
    // One line of text within `box`, in the pen's colour, centred or at the left as `alignment`
    // says, and centred upright.
    virtual void Text(const QRectF& box, Qt::Alignment alignment, const QString& text) = 0;
};
