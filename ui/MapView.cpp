// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MapView.h"

#include "map/MapPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <utility>

namespace {

// A press that moves no further than this is a click, not a drag.
constexpr double ClickReach = 4;

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MapView"));
    //: What a screen reader calls the drawing of the walk.
    setAccessibleName(tr("Map"));
    setMinimumSize(120, 120);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&drawing_, &QFutureWatcher<MapPicture>::finished, this, &MapView::TakeDrawing);
}

MapView::~MapView() { drawing_.waitForFinished(); }

void MapView::Show(std::shared_ptr<const MapScene> scene) {
    const bool sameBounds = scene_ && scene && scene_->Bounds() == scene->Bounds();
    scene_ = std::move(scene);
    if (moved_ || sameBounds)
        SetFrame(frame_.Resized(MapArea()));
    else
        Fit();
    MarkLine(markedLine_);
}

void MapView::Fit() {
    moved_ = false;
    // Fitted above the legend, which is drawn over the map's foot.
    const double legend = scene_ ? height() - legend_.Place(*scene_, size()).top() : 0;
    SetFrame(MapFrame(scene_ ? scene_->Bounds() : QRect(0, 0, 1, 1), MapArea(),
                      MapArea().adjusted(0, 0, 0, -legend)));
}

QRectF MapView::MapArea() const { return QRectF(rect()); }

void MapView::MarkLine(int line) {
    markedLine_ = line;
    const int step = scene_ ? scene_->StepAtLine(line) : -1;
    if (step == marked_)
        return;
    marked_ = step;
    update();
}

void MapView::SetFrame(const MapFrame& frame) {
    frame_ = frame;
    Draw();
    update();
}

void MapView::Draw() {
    if (!scene_)
        return;
    // At most one drawing runs and one waits, for the scene and frame as they stand then.
    if (untaken_) {
        drawAgain_ = true;
        return;
    }
    untaken_ = true;
    // The last drawing goes along, so that only its strips where something changed are drawn.
    drawing_.setFuture(QtConcurrent::run(
        DrawPicture, scene_, frame_, size(), devicePixelRatioF(),
        MapLook::ColoursOn(palette().color(QPalette::Active, QPalette::Base)), drawn_));
}

void MapView::TakeDrawing() {
    untaken_ = false;
    drawn_ = drawing_.result();
    if (std::exchange(drawAgain_, false))
        Draw();
    update();
}

bool MapView::Drawing() const { return untaken_; }

void MapView::SetOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    update();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!scene_) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const MapLook::Colours colours =
        MapLook::ColoursOn(palette().color(QPalette::Active, QPalette::Base));
    painter.fillRect(rect(), colours.paper);
    if (!drawn_.image.isNull()) {
        // The last drawing where its rooms fall in the frame shown.
        painter.save();
        const double scale = frame_.RoomSize() / drawn_.frame.RoomSize();
        const QPointF corner = drawn_.frame.RoomAt(QPointF(0, 0));
        painter.translate(frame_.At(corner.x(), corner.y()));
        painter.scale(scale, scale);
        painter.drawImage(QPointF(0, 0), drawn_.image);
        painter.restore();
    }
    legend_.Draw(painter, *scene_, size(), colours);
    MapPainter::DrawHighlight(painter, *scene_, frame_, marked_, colours);
    if (overlay_)
        overlay_(painter, scene_, frame_, legend_.Place(*scene_, size()));
}

void MapView::resizeEvent(QResizeEvent*) {
    if (moved_)
        SetFrame(frame_.Resized(MapArea()));
    else
        Fit();
}

void MapView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    moved_ = true;
    SetFrame(frame_.ZoomedAbout(event->position(), std::pow(1.25, notches)));
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressedAt_ = event->position();
    dragging_ = false;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF by = event->position() - pressedAt_;
    if (!dragging_ && std::hypot(by.x(), by.y()) < ClickReach)
        return;
    dragging_ = true;
    moved_ = true;
    setCursor(Qt::ClosedHandCursor);
    pressedAt_ = event->position();
    SetFrame(frame_.Shifted(by));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::OpenHandCursor);
    if (std::exchange(dragging_, false) || !scene_)
        return;
    const int line = MapPainter::LineNear(*scene_, frame_, event->position());
    if (line > 0)
        emit LineClicked(line);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click fits the whole walk in again.
    if (event->button() == Qt::LeftButton)
        Fit();
}
