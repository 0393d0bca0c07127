// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapCanvas.h"

class QPainter;

// The map's canvas on a painter, for the window's pane and the PNG: smooth lines and shapes, and
// the painter as it was given once the canvas is gone.
class PainterCanvas final : public MapCanvas {
public:
    explicit PainterCanvas(QPainter& painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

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
    QPainter& painter_;
};
