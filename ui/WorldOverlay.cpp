// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WorldOverlay.h"

#include "map/MapLook.h"
#include "ui/MapView.h"
#include "ui/ScriptDecorations.h"
#include "ui/WorldCheck.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <optional>

namespace {

// How long the check must rest before its change is drawn: as long as the map's own pause.
constexpr int PauseMs = 100;
// The room names' size in pixels, the room about their text, their distance from the corner,
// and the letters past which a name is cut short.
constexpr int LabelPixels = 11;
constexpr double Pad = 3, Gap = 5;
constexpr int LabelLetters = 28;
// Past these, a walk in sight has more corners than a reader takes in: the rest are left out.
constexpr int MostLabels = 150, MostMeasured = 600;

QString CutShort(const QString& text, int letters) {
    return text.size() <= letters ? text : text.left(letters - 1) + QChar(0x2026);
}

// The boxes drawn so far, looked up by the cells of a coarse grid they cover, so that telling
// whether a box is free costs the few boxes near it however many are drawn.
class TakenBoxes {
public:
    explicit TakenBoxes(QSizeF size)
        : columns_(int(size.width() / Cell) + 1), rows_(int(size.height() / Cell) + 1),
          cells_(size_t(columns_ * rows_)) {}
    bool Free(const QRectF& box) const {
        bool free = true;
        ForCells(box, [&](size_t cell) {
            for (const int k : cells_[cell])
                free = free && !boxes_[size_t(k)].intersects(box);
        });
        return free;
    }
    void Take(const QRectF& box) {
        const int index = int(boxes_.size());
        boxes_.push_back(box);
        ForCells(box, [this, index](size_t cell) { cells_[cell].push_back(index); });
    }

private:
    static constexpr double Cell = 48;
    template <typename Visit> void ForCells(const QRectF& box, Visit visit) const {
        const auto clamp = [](double at, int count) {
            return std::clamp(int(at / Cell), 0, count - 1);
        };
        for (int row = clamp(box.top(), rows_); row <= clamp(box.bottom(), rows_); ++row)
            for (int column = clamp(box.left(), columns_); column <= clamp(box.right(), columns_);
                 ++column)
                visit(size_t(row * columns_ + column));
    }

    int columns_, rows_;
    std::vector<std::vector<int>> cells_;
    std::vector<QRectF> boxes_;
};

// A text on a box of the paper's colour, which reads on every floor's shade and over the walk.
void DrawBoxedText(QPainter& painter, const QRectF& box, const QString& text,
                   const MapLook::Colours& colours) {
    QColor under = colours.paper;
    under.setAlpha(235);
    painter.setPen(QPen(colours.grid, 1));
    painter.setBrush(under);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(colours.ink);
    painter.drawText(box.adjusted(Pad, 0, -Pad, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The step of the failing line in the error colour, wider than the walk's lines so that it
// shows over them; a step that leads nowhere on the grid (a line of the exit pairs) as a ring.
void DrawFailedStep(QPainter& painter, const MapScene& scene, const MapFrame& frame, int line,
                    const QColor& colour) {
    const int step = scene.StepAtLine(line + 1);
    if (step < 0)
        return;
    const auto [from, to] = scene.StepRooms(step);
    const double width = std::clamp(frame.RoomSize() / 10, 1.5, 4.0) + 3;
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    if (from == to) {
        const double radius = std::clamp(frame.RoomSize() / 4, 5.0, 9.0);
        painter.drawEllipse(frame.At(from), radius, radius);
    } else {
        painter.drawLine(frame.At(from), frame.At(to));
    }
}

} // namespace

WorldOverlay::WorldOverlay(QObject* parent, const WorldCheck& check, MapView* view)
    : QObject(parent), check_(check), view_(view) {
    setObjectName(QStringLiteral("WorldOverlay"));
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMs);
    connect(&pause_, &QTimer::timeout, this, [this] {
        laidOut_.reset();
        view_->update();
    });
    connect(&check, &WorldCheck::Walked, this, [this] {
        // Let go of at once, so that the map is as it is without a world map.
        if (check_.Checking()) {
            pause_.start();
        } else {
            pause_.stop();
            corners_.clear();
            cornersOf_.reset();
            labels_.clear();
            laidOut_.reset();
            view_->update();
        }
    });
    connect(&worker_, &QFutureWatcher<std::vector<WalkCorner>>::finished, this,
            &WorldOverlay::Found);
    view->SetOverlay([this](QPainter& painter, const std::shared_ptr<const MapScene>& scene,
                            const MapFrame& frame,
                            const QRectF& legend) { Paint(painter, scene, frame, legend); });
}

WorldOverlay::~WorldOverlay() {
    // Corners once taken leave no future to wait for.
    if (worker_.future().isValid())
        worker_.waitForFinished();
    if (view_)
        view_->SetOverlay({});
}

bool WorldOverlay::Finding() const { return finding_ != nullptr; }

void WorldOverlay::Find(const std::shared_ptr<const MapScene>& scene) {
    // One search at a time; the scene shown when it ends is searched next.
    if (finding_)
        return;
    finding_ = scene;
    worker_.setFuture(QtConcurrent::run([scene] { return WalkCornersOf(*scene); }));
}

void WorldOverlay::Found() {
    cornersOf_ = std::exchange(finding_, nullptr);
    corners_ = worker_.future().takeResult();
    laidOut_.reset();
    if (view_)
        view_->update();
}

void WorldOverlay::Paint(QPainter& painter, const std::shared_ptr<const MapScene>& scene,
                         const MapFrame& frame, const QRectF& legend) {
    if (!check_.Checking() || !scene) {
        labels_.clear();
        return;
    }
    if (scene != cornersOf_ && scene != finding_)
        Find(scene);
    const MapLook::Colours colours =
        MapLook::ColoursOn(view_->palette().color(QPalette::Active, QPalette::Base));
    const QColor error = ScriptDecorations::CommandColour(CommandKind::Unknown, view_->palette());
    painter.save();
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(LabelPixels);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF inside = frame.Area();

    QRectF note;
    if (const int failed = check_.FailedLine(); failed >= 0) {
        DrawFailedStep(painter, *scene, frame, failed, error);
        // The reason at the top, after a stroke of the failing step's colour.
        constexpr double Swatch = 16;
        const QString text = metrics.elidedText(check_.FailureText(), Qt::ElideRight,
                                                inside.width() - Swatch - 4 * Pad - 2 * Gap);
        note = QRectF(
            inside.topLeft() + QPointF(Gap, Gap),
            QSizeF(Swatch + 3 * Pad + metrics.horizontalAdvance(text), metrics.height() + 2));
        DrawBoxedText(painter, note.adjusted(Swatch + Pad, 0, 0, 0), text, colours);
        painter.setPen(QPen(error, 4, Qt::SolidLine, Qt::RoundCap));
        const double y = note.center().y();
        painter.drawLine(QPointF(note.left() + 2, y), QPointF(note.left() + Swatch - 2, y));
    }
    // Laid out again only where the map moved or the check's change is to be drawn, so that a
    // paint for the caret's mark costs the labels drawn.
    const LaidOut key{frame.At(0, 0), frame.RoomSize(), inside, legend, note};
    if (!laidOut_ || !(*laidOut_ == key)) {
        LayOut(frame, legend, note, metrics);
        laidOut_ = key;
    }
    for (const Label& label : labels_)
        DrawBoxedText(painter, label.box, label.text, colours);
    painter.restore();
}

void WorldOverlay::LayOut(const MapFrame& frame, const QRectF& legend, const QRectF& note,
                          const QFontMetricsF& metrics) {
    labels_.clear();
    const double height = metrics.height() + 2;
    const QRectF inside = frame.Area();
    TakenBoxes taken(inside.size());
    taken.Take(legend);
    if (!note.isEmpty())
        taken.Take(note);
    QSet<int> named;
    int measured = 0;
    // The pixels about which no side was free: the corners drawn there after are passed by at
    // once, so that a walk zoomed out to a few pixels a room costs what the pane's pixels do.
    constexpr int Crowd = 4;
    const int crowdColumns = int(inside.width()) / Crowd + 1;
    std::vector<bool> crowded(size_t(crowdColumns * (int(inside.height()) / Crowd + 1)));
    for (const WalkCorner& corner : corners_) {
        const QPointF at = frame.At(corner.at);
        if (!inside.contains(at))
            continue;
        const size_t crowd = size_t(int(at.y() - inside.top()) / Crowd * crowdColumns +
                                    int(at.x() - inside.left()) / Crowd);
        if (crowd >= crowded.size() || crowded[crowd])
            continue;
        const int room = corner.line == 0 ? check_.Start() : check_.RoomAfter(corner.line - 1);
        if (room < 0 || named.contains(room))
            continue;
        // Below and right of the corner, or at another of its sides where that one is taken or
        // out of sight; a corner with no side free is left unnamed.
        const auto place = [&](double width) -> std::optional<QRectF> {
            for (const QPointF side :
                 {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
                QRectF box(QPointF(), QSizeF(width, height));
                box.moveCenter(
                    at + QPointF(side.x() * (Gap + width / 2), side.y() * (Gap + height / 2)));
                if (inside.contains(box) && taken.Free(box))
                    return box;
            }
            return std::nullopt;
        };
        if (!place(height)) {
            crowded[crowd] = true;
            continue;
        }
        if (++measured > MostMeasured)
            break;
        const QString text = CutShort(check_.Map().RoomText(room), LabelLetters);
        const std::optional<QRectF> box = place(metrics.horizontalAdvance(text) + 2 * Pad);
        if (!box)
            continue;
        taken.Take(*box);
        named.insert(room);
        labels_.push_back({text, *box, at});
        if (int(labels_.size()) >= MostLabels)
            break;
    }
}
