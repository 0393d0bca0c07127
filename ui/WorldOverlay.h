// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapFrame.h"
#include "map/MapScene.h"
#include "ui/WalkCorners.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class MapView;
class QFontMetricsF;
class QPainter;
class WorldCheck;

// The walk on the world map drawn over the map pane while a world map is loaded: the name of the
// room the walk reaches where it starts, turns and ends, each room once and none over another,
// and the step of the first line that tries an exit its room does not have in the colour the
// script box marks that line with, its reason in a note at the top. The corners are found on a
// worker for each new map of the walk, and only those in sight are named, laid out again when the
// map moves or the check's changes are drawn, once the edits pause: a key draws nothing here.
class WorldOverlay : public QObject {
    Q_OBJECT
public:
    WorldOverlay(QObject* parent, const WorldCheck& check, MapView* view);
    ~WorldOverlay() override;

    // The names last drawn, each with its box and the corner it names, in the view's pixels.
    struct Label {
        QString text;
        QRectF box;
        QPointF corner;
    };
    const std::vector<Label>& Labels() const { return labels_; }
    // Whether the corners of the map shown are still to find.
    bool Finding() const;

private:
    void Paint(QPainter& painter, const std::shared_ptr<const MapScene>& scene,
               const MapFrame& frame, const QRectF& legend);
    // The names of the corners in sight placed, none over another, the legend or the note.
    void LayOut(const MapFrame& frame, const QRectF& legend, const QRectF& note,
                const QFontMetricsF& metrics);
    void Find(const std::shared_ptr<const MapScene>& scene);
    void Found();

    const WorldCheck& check_;
    QPointer<MapView> view_;
    // The scene whose corners are held, and the one they are being found for.
    std::shared_ptr<const MapScene> cornersOf_, finding_;
    std::vector<WalkCorner> corners_;
    QFutureWatcher<std::vector<WalkCorner>> worker_;
    std::vector<Label> labels_;
    // What the labels were placed for: the frame, the legend and the note; none when the check's
    // change or new corners are to be placed.
    struct LaidOut {
        QPointF origin;
        double roomSize;
        QRectF area, legend, note;
        bool operator==(const LaidOut&) const = default;
    };
    std::optional<LaidOut> laidOut_;
    QTimer pause_;
};
