// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapPainter.h"

#include "map/KeySet.h"
#include "map/MapCanvas.h"
#include "map/MapLook.h"
#include "map/PainterCanvas.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double LegendFontPixels = 12;
constexpr double Pad = 6;

QColor KindColour(StepKind kind, const MapLook::Colours& colours) {
    switch (kind) {
    case StepKind::Sneak:
        return colours.sneak;
    case StepKind::Put:
        return colours.put;
    case StepKind::Pair:
        return colours.pair;
    case StepKind::Move:
        break;
    }
    return colours.move;
}

// Lines thin enough for a dense walk, thick enough to read on a large one.
double LineWidth(const MapFrame& frame) { return std::clamp(frame.RoomSize() / 10, 1.5, 4.0); }

QPen KindPen(StepKind kind, double width, const MapLook::Colours& colours) {
    const bool dashed = kind == StepKind::Sneak || kind == StepKind::Pair;
    QPen pen(KindColour(kind, colours), width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    if (kind == StepKind::Sneak)
        pen.setDashPattern({2.5, 2});
    else if (kind == StepKind::Pair)
        pen.setDashPattern({1.5, 1.5});
    return pen;
}

// A line of the exit pairs leads where the grid cannot tell, so it leads nowhere on it: it is
// drawn as a dashed loop out of the room where it stands and back into it, as a graph draws a
// link from a node to itself. The loop's circle passes through the room, above it and to its
// right.
double LoopRadius(const MapFrame& frame) { return std::clamp(frame.RoomSize() / 5, 3.5, 7.0); }
QPointF LoopCentre(QPointF room, double radius) {
    return room + QPointF(radius, -radius) / std::numbers::sqrt2;
}
void DrawLoop(MapCanvas& canvas, QPointF room, double radius) {
    canvas.Ellipse(LoopCentre(room, radius), radius);
}

// The nearest whole pixel, inline rather than by the library's rounding, as a long walk asks
// for two a segment; points far off the map are held at a bound.
int32_t Round(double v) {
    const double r = std::clamp(v, -1e9, 1e9) + 0.5;
    const auto whole = int32_t(r);
    return whole - (r < whole ? 1 : 0);
}

// The pixel a point falls on, as one number.
uint64_t PixelKey(QPointF point) {
    return uint64_t(uint32_t(Round(point.x()))) << 32 | uint32_t(Round(point.y()));
}

// Gathers lines of one look, leaving out those that fall on pixels already taken.
class LineBatch {
public:
    explicit LineBatch(bool dense) : dense_(dense) {}
    void Add(QPointF from, QPointF to) {
        if (dense_) {
            const uint64_t a = PixelKey(from), b = PixelKey(to);
            if (a == b || !seen_.Insert(std::min(a, b) * 0x9E3779B97F4A7C15ULL ^ std::max(a, b)))
                return;
        }
        lines_.emplace_back(from, to);
    }
    void Draw(MapCanvas& canvas, const QPen& pen) const {
        canvas.SetPen(pen);
        canvas.Lines(lines_.data(), lines_.size());
    }

private:
    bool dense_;
    KeySet seen_;
    std::vector<QLineF> lines_;
};

void DrawGrid(MapCanvas& canvas, const MapFrame& frame, const MapLook::Colours& colours) {
    const QRectF area = frame.Area();
    const QPointF low = frame.RoomAt(area.bottomLeft());
    const QPointF high = frame.RoomAt(area.topRight());
    // A line through every room while rooms are far enough apart, else every fifth or tenth...
    double every = 1;
    while (frame.RoomSize() * every < 8)
        every *= every == 1 ? 5 : 2;
    canvas.SetPen(QPen(colours.grid, 1));
    std::vector<QLineF> lines;
    for (double x = std::ceil(low.x() / every) * every; x <= high.x(); x += every)
        lines.emplace_back(frame.At(x, 0).x(), area.top(), frame.At(x, 0).x(), area.bottom());
    for (double y = std::ceil(low.y() / every) * every; y <= high.y(); y += every)
        lines.emplace_back(area.left(), frame.At(0, y).y(), area.right(), frame.At(0, y).y());
    canvas.Lines(lines.data(), lines.size());
}

QFont FloorNumberFont() {
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// A badge with the floor's number where the walk first reaches it, in the floor numbers' font.
void DrawFloorNumber(MapCanvas& canvas, const QFontMetricsF& metrics, QPointF at, int floor,
                     const MapLook::Colours& colours) {
    const QString text = QString::number(floor);
    const QRectF box(at + QPointF(6, -20),
                     QSizeF(metrics.horizontalAdvance(text) + 8, metrics.height() + 2));
    canvas.SetPen(QPen(colours.ink, 1));
    canvas.SetBrush(colours.FloorShade(floor));
    canvas.Rect(box, 3);
    canvas.Text(box, Qt::AlignCenter, text);
}

void DrawArrow(MapCanvas& canvas, QPointF at, double size, bool up) {
    const double tip = up ? -size : size;
    const QPointF corners[] = {at + QPointF(0, tip), at + QPointF(size * 0.9, -tip * 0.6),
                               at + QPointF(-size * 0.9, -tip * 0.6)};
    canvas.Polygon(corners, 3);
}

// A mark in its colour, ringed in the paper's so that it stands out from the lines under it.
void DrawMark(MapCanvas& canvas, QPointF at, const QColor& colour, const QColor& paper,
              double radius) {
    canvas.SetPen(QPen(paper, 2));
    canvas.SetBrush(colour);
    canvas.Ellipse(at, radius);
}

double MarkRadius(const MapFrame& frame) { return std::clamp(frame.RoomSize() / 4, 4.0, 9.0); }

// The way back: thinner than the walk, dashes and dots, so that the walk shows under it where the
// two go the same way.
QPen WayBackPen(double width, const MapLook::Colours& colours) {
    QPen pen(colours.back, std::max(1.0, width * 0.6), Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({6, 2, 1.5, 2});
    return pen;
}

// Where the way back ends: a ring, as it may end on the start's or the end's mark.
void DrawWayBackEnd(MapCanvas& canvas, QPointF at, const MapLook::Colours& colours, double radius) {
    canvas.SetPen(QPen(colours.back, 2.5));
    canvas.SetBrush(Qt::NoBrush);
    canvas.Ellipse(at, radius + 3);
}

// The kept step where the way back leaves the walk: a diamond.
void DrawAstray(MapCanvas& canvas, QPointF at, const MapLook::Colours& colours, double radius) {
    const double r = radius + 1;
    const QPointF corners[] = {at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r),
                               at + QPointF(-r, 0)};
    canvas.SetPen(QPen(colours.paper, 2));
    canvas.SetBrush(colours.back);
    canvas.Polygon(corners, 4);
}

// The start, the kept step where the way back leaves the walk, the end and where the way back
// ends, over whatever lies under them; the points they stand on. A mark on the place of one
// drawn before it is drawn smaller, inside it, so that both show.
std::vector<QPointF> DrawMarks(MapCanvas& canvas, const MapScene& scene, const MapFrame& frame,
                               const MapLook::Colours& colours) {
    const double radius = MarkRadius(frame);
    std::vector<QPointF> marks;
    const auto sized = [&](QPointF at) {
        const bool onAnother = std::any_of(marks.begin(), marks.end(), [&](QPointF mark) {
            return QLineF(mark, at).length() < radius;
        });
        marks.push_back(at);
        return onAnother ? std::max(radius / 2, 3.5) : radius;
    };
    const QPointF start = frame.At(Room{});
    DrawMark(canvas, start, colours.start, colours.paper, sized(start));
    if (scene.Back().astrayLine > 0) {
        const QPointF astray = frame.At(scene.Back().astrayFrom);
        DrawAstray(canvas, astray, colours, sized(astray));
    }
    if (!scene.Empty()) {
        const QPointF end = frame.At(scene.End());
        DrawMark(canvas, end, colours.end, colours.paper, sized(end));
        DrawWayBackEnd(canvas, frame.At(scene.Back().end), colours, radius);
        marks.push_back(frame.At(scene.Back().end));
    }
    return marks;
}

// The astray step's mark is this near the pixel.
bool NearAstray(const MapScene& scene, const MapFrame& frame, QPointF pixel) {
    if (scene.Back().astrayLine <= 0)
        return false;
    const QPointF off = frame.At(scene.Back().astrayFrom) - pixel;
    const double reach = MarkRadius(frame) + 3;
    return QPointF::dotProduct(off, off) <= reach * reach;
}

// The legend's entries, each drawn in a box of the legend's line height, then its name. Their
// lines are paths, apart from the lines of the map.
struct LegendEntry {
    QString name;
    std::function<void(MapCanvas&, const QRectF&)> sample;
};

void DrawSampleLine(MapCanvas& canvas, const QRectF& box, const QPen& pen) {
    canvas.SetPen(pen);
    const QPointF ends[] = {{box.left(), box.center().y()}, {box.right(), box.center().y()}};
    canvas.Polyline(ends, 2);
}

std::vector<LegendEntry> LegendEntries(const MapScene& scene, const MapLook::Colours& colours) {
    const auto line = [&colours](StepKind kind) {
        return [kind, &colours](MapCanvas& canvas, const QRectF& box) {
            DrawSampleLine(canvas, box, KindPen(kind, 2.5, colours));
        };
    };
    const auto mark = [&colours](const QColor& colour) {
        return [colour, &colours](MapCanvas& canvas, const QRectF& box) {
            DrawMark(canvas, box.center(), colour, colours.paper, 5);
        };
    };
    std::vector<LegendEntry> entries = {
        //: The map's legend: a step of "move".
        {QCoreApplication::translate("MapLegend", "Move"), line(StepKind::Move)},
        //: The map's legend: a step of "move sneak" or "sneak".
        {QCoreApplication::translate("MapLegend", "Sneak"), line(StepKind::Sneak)},
        //: The map's legend: a step of "put".
        {QCoreApplication::translate("MapLegend", "Put"), line(StepKind::Put)},
        //: The map's legend: where the walk starts.
        {QCoreApplication::translate("MapLegend", "Start"), mark(colours.start)},
        //: The map's legend: where the walk ends.
        {QCoreApplication::translate("MapLegend", "End"), mark(colours.end)},
        //: The map's legend: the walk of the script Reverse Script would make.
        {QCoreApplication::translate("MapLegend", "Way back"),
         [&colours](MapCanvas& canvas, const QRectF& box) {
             DrawSampleLine(canvas, box, WayBackPen(2.5, colours));
         }},
        //: The map's legend: where the way back ends.
        {QCoreApplication::translate("MapLegend", "Way back ends"),
         [&colours](MapCanvas& canvas, const QRectF& box) {
             DrawWayBackEnd(canvas, box.center(), colours, 2);
         }},
    };
    // After the kinds of line, only where the walk holds one.
    if (scene.HoldsPairs())
        entries.insert(
            entries.begin() + 3,
            //: The map's legend: a line of Options > Exits' pairs, such as "climb tree", which
            //: leads where the map's grid cannot tell: drawn as a loop at the room where it stands.
            {QCoreApplication::translate("MapLegend", "Exit pair"),
             [&colours](MapCanvas& canvas, const QRectF& box) {
                 canvas.SetPen(KindPen(StepKind::Pair, 2, colours));
                 canvas.SetBrush(Qt::NoBrush);
                 canvas.Ellipse(box.center(), 5);
             }});
    if (scene.Back().astrayLine > 0)
        //: The map's legend: the step Reverse Script keeps as it was, where the way back leaves
        //: the walk.
        entries.push_back({QCoreApplication::translate("MapLegend", "Kept step"),
                           [&colours](MapCanvas& canvas, const QRectF& box) {
                               DrawAstray(canvas, box.center(), colours, 4);
                           }});
    if (scene.Floors().size() < 2)
        return entries;
    //: The map's legend: a step to the floor above or below.
    entries.push_back({QCoreApplication::translate("MapLegend", "Up or down"),
                       [&colours](MapCanvas& canvas, const QRectF& box) {
                           canvas.SetPen(QPen(colours.ink, 1));
                           canvas.SetBrush(colours.move);
                           DrawArrow(canvas, box.center(), 5, true);
                       }});
    // A walk up a tall tower lists its lowest floors and how many there are in all.
    constexpr size_t FloorsListed = 6;
    const size_t listed = scene.Floors().size() > FloorsListed ? FloorsListed - 1 : FloorsListed;
    for (size_t k = 0; k < scene.Floors().size() && k < listed; ++k) {
        const int floor = scene.Floors()[k];
        entries.push_back(
            //: The map's legend: the shade of one floor; %1 is its number, 0 where the walk starts.
            {QCoreApplication::translate("MapLegend", "Floor %1").arg(floor),
             [floor, &colours](MapCanvas& canvas, const QRectF& box) {
                 canvas.SetPen(QPen(colours.ink, 1));
                 canvas.SetBrush(colours.FloorShade(floor));
                 canvas.Rect(box.adjusted(1, 2, -1, -2), 2);
             }});
    }
    if (scene.Floors().size() > listed)
        //: The map's legend, after the first five floors; %1 is more than five.
        entries.push_back({QCoreApplication::translate("MapLegend", "%1 floors in all")
                               .arg(scene.Floors().size()),
                           [](MapCanvas&, const QRectF&) {}});
    return entries;
}

QFont LegendFont() {
    QFont font;
    font.setPixelSize(int(LegendFontPixels));
    return font;
}

// Lays the entries out in rows within `width`; calls `place` with each entry's sample box.
QSizeF LayOut(const std::vector<LegendEntry>& entries, double width,
              const std::function<void(const LegendEntry&, const QRectF&)>& place) {
    const QFontMetricsF metrics(LegendFont());
    const double line = metrics.height() + 4;
    double x = Pad, y = Pad, widest = 0;
    for (const LegendEntry& entry : entries) {
        const double wide = line * 1.6 + 4 + metrics.horizontalAdvance(entry.name);
        if (x > Pad && x + wide > width - Pad) {
            x = Pad;
            y += line;
        }
        place(entry, QRectF(x, y, line * 1.6, line));
        x += wide + 12;
        widest = std::max(widest, x - 12 + Pad);
    }
    return {widest, y + line + Pad};
}

} // namespace

void MapPainter::DrawMap(QPainter& painter, const MapScene& scene, const MapFrame& frame,
                         const MapLook::Colours& colours) {
    PainterCanvas canvas(painter);
    DrawMap(canvas, scene, frame, colours);
}

void MapPainter::DrawMap(MapCanvas& canvas, const MapScene& scene, const MapFrame& frame,
                         const MapLook::Colours& colours) {
    canvas.Save();
    canvas.Clip(frame.Area());
    canvas.Fill(frame.Area(), colours.paper);
    DrawGrid(canvas, frame, colours);

    // Beyond a few thousand steps, segments that fall on the same pixels are drawn once.
    const bool dense = scene.Steps() > 4096;
    const double width = LineWidth(frame);
    // One batch for each shade, however many floors share it.
    std::vector<LineBatch> floorShades(MapLook::FloorShades, LineBatch(dense));
    // The kinds of step drawn as lines; a pair step's loop is drawn once a room.
    std::array<LineBatch, 3> kinds = {LineBatch(dense), LineBatch(dense), LineBatch(dense)};
    std::vector<QPointF> ups, downs, loops;
    KeySet changes, loopPlaces;
    const auto loop = [&](QPointF at) {
        if (loopPlaces.Insert(PixelKey(at)))
            loops.push_back(at);
    };
    std::vector<std::pair<QPointF, int>> floorNumbers;
    // The floors numbered already, from the lowest the walk reaches.
    const int lowest = scene.Floors().empty() ? 0 : scene.Floors().front();
    std::vector<bool> numbered(scene.Floors().empty() ? 1
                                                      : size_t(scene.Floors().back() - lowest + 1));
    // A floor's number is left out where another's stands already.
    KeySet numberPlaces;
    // A floor number where the walk first reaches a floor, where no other stands.
    const auto number = [&](QPointF at, int floor) {
        if (numbered[size_t(floor - lowest)])
            return;
        numbered[size_t(floor - lowest)] = true;
        if (floor != 0 && numberPlaces.Insert(PixelKey(at / 24)))
            floorNumbers.emplace_back(at, floor);
    };
    const auto take = [&](const Segment& segment) {
        const QPointF from = frame.At(segment.from), to = frame.At(segment.to);
        if (segment.kind == StepKind::Pair) {
            loop(to);
            return;
        }
        if (segment.ChangesFloor()) {
            if (changes.Insert(PixelKey(to) ^ (segment.to.z > segment.from.z ? 1 : 0)))
                (segment.to.z > segment.from.z ? ups : downs).push_back(to);
        } else {
            floorShades[size_t(MapLook::FloorShadeIndex(segment.from.z))].Add(from, to);
            kinds[size_t(segment.kind)].Add(from, to);
        }
        number(to, segment.to.z);
    };
    scene.ForEachPart([&](const MapScene::Part& part) {
        const Reach& reach = part.block.walk;
        const double across =
            std::max(reach.right - reach.left, reach.top - reach.bottom) * frame.RoomSize();
        if (!dense || across >= 1 || part.block.steps == 0) {
            MapScene::ForEachSegmentOf(part, take);
            return;
        }
        // A block within a pixel is drawn as what it holds there, rather than step by step.
        const QPointF from = frame.At(part.start), to = frame.At(part.start + part.block.by);
        for (const StepKind kind : {StepKind::Move, StepKind::Sneak, StepKind::Put})
            if (part.block.holds & (1 << int(kind)))
                kinds[size_t(kind)].Add(from, to);
        if (part.block.holds & (1 << int(StepKind::Pair)))
            loop(from);
        const int low = part.start.z + reach.low, high = part.start.z + reach.high;
        for (int floor = low; floor <= std::min(high, low + MapLook::FloorShades - 1); ++floor)
            floorShades[size_t(MapLook::FloorShadeIndex(floor))].Add(from, to);
        for (const auto& [holds, up] : {std::pair{RouteBlock::Up, true}, {RouteBlock::Down, false}})
            if ((part.block.holds & holds) && changes.Insert(PixelKey(to) ^ (up ? 1 : 0)))
                (up ? ups : downs).push_back(to);
        // Numbered as step by step, where the block reaches a floor first.
        for (int floor = low; floor <= high; ++floor)
            if (!numbered[size_t(floor - lowest)]) {
                MapScene::ForEachSegmentOf(part, [&](const Segment& segment) {
                    number(frame.At(segment.to), segment.to.z);
                });
                break;
            }
    });
    const double shade = std::clamp(frame.RoomSize() * 0.55, width + 6, 40.0);
    for (int k = 0; k < MapLook::FloorShades; ++k)
        floorShades[size_t(k)].Draw(canvas, QPen(colours.shades[size_t(k)], shade, Qt::SolidLine,
                                                 Qt::RoundCap, Qt::RoundJoin));
    for (StepKind kind : {StepKind::Move, StepKind::Sneak, StepKind::Put})
        kinds[size_t(kind)].Draw(canvas, KindPen(kind, width, colours));
    if (!loops.empty()) {
        const double radius = LoopRadius(frame);
        canvas.SetPen(KindPen(StepKind::Pair, std::min(width, 2.5), colours));
        canvas.SetBrush(Qt::NoBrush);
        for (const QPointF& at : loops)
            DrawLoop(canvas, at, radius);
    }
    LineBatch back(dense);
    // A pair step's way back leads nowhere on the grid either, and adds nothing to it.
    const auto backStretch = [&](const Segment& stretch) {
        if (!stretch.ChangesFloor() && stretch.kind != StepKind::Pair)
            back.Add(frame.At(stretch.from), frame.At(stretch.to));
    };
    scene.ForEachPart([&](const MapScene::Part& part) {
        const Reach& reach = part.block.wayBack;
        const double across =
            std::max(reach.right - reach.left, reach.top - reach.bottom) * frame.RoomSize();
        if (!dense || across >= 1)
            MapScene::ForEachWayBackOf(part, backStretch);
        else if (part.block.steps > 0)
            back.Add(frame.At(part.backEntry), frame.At(part.backEntry + part.block.back));
    });
    back.Draw(canvas, WayBackPen(width, colours));
    const double arrow = std::clamp(frame.RoomSize() / 5, 3.5, 8.0);
    // Numbers only where there is more than one floor to tell apart.
    if (scene.Floors().size() > 1) {
        const QFont font = FloorNumberFont();
        const QFontMetricsF metrics(font);
        canvas.SetFont(font);
        DrawFloorNumber(canvas, metrics, frame.At(Room{}), 0, colours);
        for (const auto& [at, floor] : floorNumbers)
            DrawFloorNumber(canvas, metrics, at, floor, colours);
    }
    const std::vector<QPointF> marks = DrawMarks(canvas, scene, frame, colours);
    // A floor change where a mark stands is drawn beside it, both in sight.
    canvas.SetPen(QPen(colours.ink, 1));
    canvas.SetBrush(colours.move);
    const double aside = MarkRadius(frame) + arrow + 2;
    const auto place = [&](QPointF at) {
        const bool covered = std::any_of(marks.begin(), marks.end(), [&](QPointF mark) {
            return QLineF(mark, at).length() < aside;
        });
        return covered ? at + QPointF(aside, 0) : at;
    };
    for (const QPointF& at : ups)
        DrawArrow(canvas, place(at), arrow, true);
    for (const QPointF& at : downs)
        DrawArrow(canvas, place(at), arrow, false);
    canvas.Restore();
}

void MapPainter::DrawHighlight(QPainter& painter, const MapScene& scene, const MapFrame& frame,
                               int step, const MapLook::Colours& colours) {
    if (step < 0 || step >= scene.Steps())
        return;
    const auto [from, to] = scene.StepRooms(step);
    PainterCanvas canvas(painter);
    canvas.Clip(frame.Area());
    const double width = LineWidth(frame);
    QColor glow = colours.highlight;
    glow.setAlpha(170);
    // Only a pair step leads nowhere on the grid: its loop glows.
    if (from == to) {
        canvas.SetPen(QPen(glow, width + 4, Qt::SolidLine, Qt::RoundCap));
        canvas.SetBrush(Qt::NoBrush);
        DrawLoop(canvas, frame.At(from), LoopRadius(frame));
    } else {
        canvas.SetPen(QPen(glow, width + 8, Qt::SolidLine, Qt::RoundCap));
        const QLineF line(frame.At(from), frame.At(to));
        canvas.Lines(&line, 1);
    }
    // The marks stay in sight over the glow.
    DrawMarks(canvas, scene, frame, colours);
}

int MapPainter::LineNear(const MapScene& scene, const MapFrame& frame, QPointF pixel) {
    if (NearAstray(scene, frame, pixel))
        return scene.Back().astrayLine;
    const int step = StepNear(scene, frame, pixel);
    return step >= 0 ? scene.LineOfStep(step) : 0;
}

int MapPainter::StepNear(const MapScene& scene, const MapFrame& frame, QPointF pixel) {
    constexpr double Reach = 6;
    double nearest = Reach * Reach;
    int found = -1;
    const double radius = LoopRadius(frame);
    scene.ForEachSegment([&](const Segment& segment) {
        // A pair step's loop is near anywhere on it or within it; a run of them stands at one
        // room, and its first is taken.
        if (segment.kind == StepKind::Pair) {
            const QPointF centre = LoopCentre(frame.At(segment.from), radius);
            const double off = std::max(0.0, QLineF(centre, pixel).length() - radius);
            if (off * off <= nearest) {
                nearest = off * off;
                found = segment.firstStep;
            }
            return;
        }
        const QPointF a = frame.At(segment.from), b = frame.At(segment.to);
        const QPointF ab = b - a;
        const double length = QPointF::dotProduct(ab, ab);
        const double along =
            length > 0 ? std::clamp(QPointF::dotProduct(pixel - a, ab) / length, 0.0, 1.0) : 1.0;
        const QPointF off = a + along * ab - pixel;
        const double distance = QPointF::dotProduct(off, off);
        if (distance > nearest)
            return;
        nearest = distance;
        // The step whose stretch of the segment holds the nearest point.
        const int steps = segment.lastStep - segment.firstStep + 1;
        found = segment.firstStep + std::min(steps - 1, int(along * steps));
    });
    return found;
}

QSizeF MapPainter::LegendSize(const MapScene& scene, double width) {
    const MapLook::Colours any = MapLook::ColoursOn(MapLook::FilePaper);
    return LayOut(LegendEntries(scene, any), width, [](const LegendEntry&, const QRectF&) {});
}

QStringList MapPainter::LegendNames(const MapScene& scene) {
    const MapLook::Colours any = MapLook::ColoursOn(MapLook::FilePaper);
    QStringList names;
    for (const LegendEntry& entry : LegendEntries(scene, any))
        names.push_back(entry.name);
    return names;
}

void MapPainter::DrawLegend(QPainter& painter, const MapScene& scene, const QRectF& place,
                            const MapLook::Colours& colours) {
    PainterCanvas canvas(painter);
    DrawLegend(canvas, scene, place, colours);
}

void MapPainter::DrawLegend(MapCanvas& canvas, const MapScene& scene, const QRectF& place,
                            const MapLook::Colours& colours) {
    canvas.Save();
    QColor paper = colours.paper;
    paper.setAlpha(235);
    canvas.SetPen(QPen(colours.grid, 1));
    canvas.SetBrush(paper);
    canvas.Rect(place, 4);
    canvas.SetFont(LegendFont());
    canvas.Translate(place.topLeft());
    LayOut(LegendEntries(scene, colours), place.width(),
           [&canvas, &colours](const LegendEntry& entry, const QRectF& box) {
               entry.sample(canvas, box.adjusted(2, 0, -2, 0));
               canvas.SetPen(colours.ink);
               canvas.Text(QRectF(box.right() + 4, box.top(), 400, box.height()), Qt::AlignLeft,
                           entry.name);
           });
    canvas.Restore();
}
