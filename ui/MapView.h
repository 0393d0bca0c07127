// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/LegendCache.h"
#include "map/MapFrame.h"
#include "map/MapPicture.h"
#include "map/MapScene.h"

#include <QFutureWatcher>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

// The map drawn in the window: fitted to the widget, zoomed with the wheel about the pointer,
// moved by dragging, the caret's step marked; a click on the route names that step's line, and
// one on the kept step where the way back leaves the walk names that step's. The map is drawn on
// a worker thread; meanwhile the last drawing is shown moved and scaled to the frame asked for.
class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);
    ~MapView() override;

    // A new route; the view is fitted to it unless the user zoomed or moved it.
    void Show(std::shared_ptr<const MapScene> scene);
    const MapScene* Scene() const { return scene_.get(); }
    // The step of the caret's line (from 1) marked, or none when the line is no step.
    void MarkLine(int line);
    int MarkedStep() const { return marked_; }
    const MapFrame& Frame() const { return frame_; }
    // The view fitted to the route again.
    void Fit();
    // Whether a drawing is under way or waiting.
    bool Drawing() const;
    // What is drawn over the map after all else, given the scene, the frame and where the legend
    // stands; nothing where none is set.
    using Overlay = std::function<void(QPainter&, const std::shared_ptr<const MapScene>&,
                                       const MapFrame&, const QRectF& legend)>;
    void SetOverlay(Overlay overlay);

signals:
    void LineClicked(int line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetFrame(const MapFrame& frame);
    void Draw();
    void TakeDrawing();
    QRectF MapArea() const;

    std::shared_ptr<const MapScene> scene_;
    MapFrame frame_;
    // The map last drawn, for the frame it was drawn for; marking the caret's step and moving
    // the view cost no redrawing of it, and the next drawing keeps its strips that did not change.
    MapPicture drawn_;
    LegendCache legend_;
    Overlay overlay_;
    QFutureWatcher<MapPicture> drawing_;
    // From a drawing's start until it is taken, a moment after it ends.
    bool untaken_ = false;
    bool drawAgain_ = false;
    int markedLine_ = 0;
    int marked_ = -1;
    bool moved_ = false; // zoomed or dragged since fitted
    QPointF pressedAt_;
    bool dragging_ = false;
};
