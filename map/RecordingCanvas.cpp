// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/RecordingCanvas.h"

#include "map/PainterCanvas.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// A painter strokes the lines given it at once sixteen at a time, each run as one path.
constexpr size_t PainterRun = 16;
// Beyond what a shape's outline reaches, the pixels its smoothing may touch.
constexpr double Smoothing = 2;

uint64_t Mix(uint64_t print, uint64_t value) {
    print = (std::rotl(print, 23) ^ value) * 0x9E3779B97F4A7C15ULL;
    return print ^ (print >> 29);
}

uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

uint64_t PrintOf(const QPointF* points, size_t count, uint64_t print) {
    for (size_t k = 0; k < count; ++k)
        print = Mix(Mix(print, Bits(points[k].x())), Bits(points[k].y()));
    return print;
}

uint64_t PrintOf(const QColor& colour) { return colour.rgba64(); }

uint64_t PrintOf(const QBrush& brush) { return Mix(PrintOf(brush.color()), brush.style()); }

uint64_t PrintOf(const QPen& pen) {
    uint64_t print = Mix(PrintOf(pen.brush()), Bits(pen.widthF()));
    print = Mix(print, uint64_t(pen.style()) | uint64_t(pen.capStyle()) << 8 |
                           uint64_t(pen.joinStyle()) << 16 | uint64_t(pen.isCosmetic()) << 24);
    print = Mix(Mix(print, Bits(pen.miterLimit())), Bits(pen.dashOffset()));
    if (pen.style() != Qt::SolidLine)
        for (const qreal dash : pen.dashPattern())
            print = Mix(print, Bits(dash));
    return print;
}

QRectF Grown(const QRectF& rect, double by) { return rect.adjusted(-by, -by, by, by); }

} // namespace

RecordingCanvas::RecordingCanvas() : state_{0, {}, 0.5} {}

void RecordingCanvas::Add(Kind kind, uint64_t print) {
    state_.print = Mix(Mix(state_.print, uint64_t(kind)), print);
    ops_.push_back({kind, 0, 0, 0, {}, 0});
}

void RecordingCanvas::Draw(Kind kind, uint32_t first, uint32_t count, double value, QRectF bounds,
                           uint64_t print) {
    print = Mix(Mix(Mix(state_.print, uint64_t(kind)), Bits(value)), print);
    ops_.push_back({kind, first, count, value, bounds, print});
}

uint32_t RecordingCanvas::Keep(const QPointF* points, size_t count) {
    const auto first = uint32_t(points_.size());
    points_.insert(points_.end(), points, points + count);
    return first;
}

QRectF RecordingCanvas::Around(const QPointF* points, size_t count, double reach) const {
    if (count == 0)
        return {};
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (size_t k = 1; k < count; ++k) {
        left = std::min(left, points[k].x());
        right = std::max(right, points[k].x());
        top = std::min(top, points[k].y());
        bottom = std::max(bottom, points[k].y());
    }
    return Grown(QRectF(QPointF(left, top), QPointF(right, bottom)), reach + Smoothing)
        .translated(state_.offset);
}

void RecordingCanvas::SetPen(const QPen& pen) {
    Add(Kind::Pen, PrintOf(pen));
    ops_.back().first = uint32_t(pens_.size());
    pens_.push_back(pen);
    // Round ends and joins reach half the pen's width out, miters as far as their limit; a thin
    // pen draws a pixel at least.
    const double width = std::max(1.0, pen.widthF());
    const bool round = pen.capStyle() == Qt::RoundCap && pen.joinStyle() == Qt::RoundJoin;
    state_.penReach = pen.style() == Qt::NoPen ? 0
                      : round                  ? width / 2
                                               : width / 2 * std::max(2.0, pen.miterLimit());
}

void RecordingCanvas::SetBrush(const QBrush& brush) {
    Add(Kind::Brush, PrintOf(brush));
    ops_.back().first = uint32_t(brushes_.size());
    brushes_.push_back(brush);
}

void RecordingCanvas::SetFont(const QFont& font) {
    Add(Kind::Font, qHash(font.key()));
    ops_.back().first = uint32_t(fonts_.size());
    fonts_.push_back(font);
}

void RecordingCanvas::Save() {
    saved_.push_back(state_);
    Add(Kind::Save, 0);
}

void RecordingCanvas::Restore() {
    if (!saved_.empty()) {
        state_ = saved_.back();
        saved_.pop_back();
    }
    Add(Kind::Restore, 0);
}

void RecordingCanvas::Clip(const QRectF& rect) {
    const QPointF corners[] = {rect.topLeft(), {rect.width(), rect.height()}};
    Add(Kind::Clip, PrintOf(corners, 2, 0));
    ops_.back().first = Keep(corners, 2);
}

void RecordingCanvas::Translate(QPointF by) {
    Add(Kind::Translate, PrintOf(&by, 1, 0));
    ops_.back().first = Keep(&by, 1);
    state_.offset += by;
}

void RecordingCanvas::Lines(const QLineF* lines, size_t count) {
    static_assert(sizeof(QLineF) == 2 * sizeof(QPointF));
    const auto* points = reinterpret_cast<const QPointF*>(lines);
    for (size_t done = 0; done < count; done += PainterRun) {
        const size_t run = std::min(PainterRun, count - done);
        const QPointF* from = points + 2 * done;
        Draw(Kind::Lines, Keep(from, 2 * run), uint32_t(run), 0,
             Around(from, 2 * run, state_.penReach), PrintOf(from, 2 * run, run));
    }
}

void RecordingCanvas::Polygon(const QPointF* points, size_t count) {
    Draw(Kind::Polygon, Keep(points, count), uint32_t(count), 0,
         Around(points, count, state_.penReach), PrintOf(points, count, count));
}

void RecordingCanvas::Polyline(const QPointF* points, size_t count) {
    Draw(Kind::Polyline, Keep(points, count), uint32_t(count), 0,
         Around(points, count, state_.penReach), PrintOf(points, count, count));
}

void RecordingCanvas::Ellipse(QPointF centre, double radius) {
    const QPointF corners[] = {centre - QPointF(radius, radius), centre + QPointF(radius, radius)};
    Draw(Kind::Ellipse, Keep(&centre, 1), 1, radius, Around(corners, 2, state_.penReach),
         PrintOf(&centre, 1, 0));
}

void RecordingCanvas::Rect(const QRectF& rect, double radius) {
    const QPointF corners[] = {rect.topLeft(), {rect.width(), rect.height()}};
    const QPointF ends[] = {rect.topLeft(), rect.bottomRight()};
    Draw(Kind::Rect, Keep(corners, 2), 2, radius, Around(ends, 2, state_.penReach),
         PrintOf(corners, 2, 0));
}

void RecordingCanvas::Fill(const QRectF& rect, const QColor& colour) {
    const QPointF corners[] = {rect.topLeft(), {rect.width(), rect.height()}};
    const QPointF ends[] = {rect.topLeft(), rect.bottomRight()};
    Draw(Kind::Fill, Keep(corners, 2), uint32_t(brushes_.size()), 0, Around(ends, 2, 0),
         PrintOf(corners, 2, PrintOf(colour)));
    brushes_.emplace_back(colour);
}

void RecordingCanvas::Text(const QRectF& box, Qt::Alignment alignment, const QString& text) {
    const QPointF corners[] = {box.topLeft(), {box.width(), box.height()}};
    const QPointF ends[] = {box.topLeft(), box.bottomRight()};
    // A text is drawn within its box.
    Draw(Kind::Text, Keep(corners, 2), uint32_t(texts_.size()), double(alignment),
         Around(ends, 2, 2), PrintOf(corners, 2, qHash(text)));
    texts_.push_back(text);
}

std::vector<uint64_t> RecordingCanvas::Fingerprints(QSize device, int rows, double ratio) const {
    const int strips = (device.height() + rows - 1) / rows;
    std::vector<uint64_t> prints(size_t(std::max(0, strips)), 0);
    const QRectF image(0, 0, device.width(), device.height());
    for (const Op& op : ops_) {
        const QRectF at(op.bounds.topLeft() * ratio, op.bounds.size() * ratio);
        if (at.isEmpty() || !at.intersects(image))
            continue;
        // Held within the image before they are whole numbers, as a point far off the map may lie
        // beyond any.
        const auto stripAt = [&](double y) {
            return int(std::clamp(std::floor(y / rows), 0.0, double(strips - 1)));
        };
        for (int strip = stripAt(at.top()); strip <= stripAt(at.bottom()); ++strip)
            prints[size_t(strip)] = Mix(prints[size_t(strip)], op.print);
    }
    return prints;
}

void RecordingCanvas::Replay(QPainter& painter, const QRectF& rect) const {
    PainterCanvas canvas(painter);
    canvas.Clip(rect);
    const auto rectAt = [this](uint32_t first) {
        return QRectF(points_[first].x(), points_[first].y(), points_[first + 1].x(),
                      points_[first + 1].y());
    };
    for (const Op& op : ops_) {
        if (!op.bounds.isNull() && !op.bounds.intersects(rect))
            continue;
        const QPointF* points = points_.data() + op.first;
        switch (op.kind) {
        case Kind::Pen:
            canvas.SetPen(pens_[op.first]);
            break;
        case Kind::Brush:
            canvas.SetBrush(brushes_[op.first]);
            break;
        case Kind::Font:
            canvas.SetFont(fonts_[op.first]);
            break;
        case Kind::Save:
            canvas.Save();
            break;
        case Kind::Restore:
            canvas.Restore();
            break;
        case Kind::Clip:
            canvas.Clip(rectAt(op.first));
            break;
        case Kind::Translate:
            canvas.Translate(*points);
            break;
        case Kind::Lines:
            canvas.Lines(reinterpret_cast<const QLineF*>(points), op.count);
            break;
        case Kind::Polygon:
            canvas.Polygon(points, op.count);
            break;
        case Kind::Polyline:
            canvas.Polyline(points, op.count);
            break;
        case Kind::Ellipse:
            canvas.Ellipse(*points, op.value);
            break;
        case Kind::Rect:
            canvas.Rect(rectAt(op.first), op.value);
            break;
        case Kind::Fill:
            canvas.Fill(rectAt(op.first), brushes_[op.count].color());
            break;
        case Kind::Text:
            canvas.Text(rectAt(op.first), Qt::Alignment(int(op.value)), texts_[op.count]);
            break;
        }
    }
}
