// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/PainterCanvas.h"

#include <QPainter>

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

void PainterCanvas::SetPen(const QPen& pen) { painter_.setPen(pen); }

void PainterCanvas::SetBrush(const QBrush& brush) { painter_.setBrush(brush); }

void PainterCanvas::SetFont(const QFont& font) { painter_.setFont(font); }

void PainterCanvas::Save() { painter_.save(); }

void PainterCanvas::Restore() { painter_.restore(); }

void PainterCanvas::Clip(const QRectF& rect) {
    painter_.setClipRect(rect, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void PainterCanvas::Translate(QPointF by) { painter_.translate(by); }

void PainterCanvas::Lines(const QLineF* lines, size_t count) {
    painter_.drawLines(lines, int(count));
}

void PainterCanvas::Polygon(const QPointF* points, size_t count) {
    painter_.drawPolygon(points, int(count));
}

void PainterCanvas::Polyline(const QPointF* points, size_t count) {
    painter_.drawPolyline(points, int(count));
}

void PainterCanvas::Ellipse(QPointF centre, double radius) {
    painter_.drawEllipse(centre, radius, radius);
}

void PainterCanvas::Rect(const QRectF& rect, double radius) {
    if (radius > 0)
        painter_.drawRoundedRect(rect, radius, radius);
    else
        painter_.drawRect(rect);
}

void PainterCanvas::Fill(const QRectF& rect, const QColor& colour) {
    painter_.fillRect(rect, colour);
}

void PainterCanvas::Text(const QRectF& box, Qt::Alignment alignment, const QString& text) {
    painter_.drawText(box, int(alignment | Qt::AlignVCenter), text);
}
