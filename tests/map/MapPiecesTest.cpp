// SPDX-License-Identifier: GPL-3.0-or-later
// The window's map drawn by pieces, each drawing after an edit keeping the strips nothing changed
// on, is the map drawn whole, pixel for pixel, after every edit of a random run of them.
#include "map/MapPainter.h"
#include "map/MapPicture.h"
#include "route/RouteLines.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace {

const char* const Commands[] = {"move n",  "move s",       "move e", "move w",     "move ne",
                                "move sw", "put nw",       "put se", "move go up", "move down",
                                "sneak e", "move sneak n", "look",   "",           "move sneak w",
                                "put s",   "climb tree",   "dive"};

// A two-way pair and a one-way one: their lines are steps of their own, drawn where they stand.
const WayBackRules& Pairs() {
    static const WayBackRules rules({{QStringLiteral("climb tree"), QStringLiteral("climb down")},
                                     {QStringLiteral("dive"), {}}},
                                    {});
    return rules;
}

// Without puts, which the way back keeps, a walk roams about its start rather than drifting off
// with its way back: its map is as dense as it comes.
std::vector<LineCode> RandomLines(std::mt19937& random, int count, bool puts = true) {
    std::vector<LineCode> codes;
    while (int(codes.size()) < count) {
        const char* line = Commands[random() % std::size(Commands)];
        if (puts || !std::string_view(line).starts_with("put"))
            codes.push_back(LineCodeOf(line, Pairs()));
    }
    return codes;
}

QImage DrawnWhole(const MapScene& scene, const MapFrame& frame, QSize size, double ratio,
                  const MapLook::Colours& colours) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    MapPainter::DrawMap(painter, scene, frame, colours);
    return image;
}

// How many pixels differ, for a failure to tell.
int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

struct PiecesCase {
    const char* name;
    int lines; // of the walk at first: past a few thousand steps, shared pixels are drawn once
    double ratio;
    unsigned seed;
    bool puts = true;
    int edits = 40;
    QSize size = {300, 420};
};

// A case as a test's name tells it.
void PrintTo(const PiecesCase& c, std::ostream* out) { *out << c.name; }

class Pieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(Pieces, AreTheMapDrawnWholeAfterEveryEdit) {
    const PiecesCase& c = GetParam();
    std::mt19937 random(c.seed);
    const QSize size = c.size;
    const MapLook::Colours colours = MapLook::ColoursOn(MapLook::FilePaper);
    RouteLines route;
    route.Replace(0, 1, RandomLines(random, c.lines, c.puts));
    MapPicture pieces;
    MapFrame frame;
    QRect bounds;
    for (int edit = 0; edit < c.edits; ++edit) {
        const int lines = route.Lines();
        const int at = int(random() % uint32_t(lines));
        switch (random() % 6) {
        case 0: // lines typed at the end
            route.Replace(lines, 0, RandomLines(random, 1 + int(random() % 3)));
            break;
        case 1: // lines put in
            route.Replace(at, 0, RandomLines(random, 1 + int(random() % 40)));
            break;
        case 2: // lines taken out
            route.Replace(at, std::min(lines - at, 1 + int(random() % 40)),
                          std::vector<LineCode>());
            break;
        case 3: // a line changed
            route.Replace(at, 1, RandomLines(random, 1));
            break;
        case 4: // zoomed about a pixel
            frame = frame.ZoomedAbout(QPointF(random() % size.width(), random() % size.height()),
                                      std::pow(1.25, int(random() % 5) - 2));
            break;
        default: // moved
            frame = frame.Shifted(QPointF(int(random() % 41) - 20, int(random() % 41) - 20));
            break;
        }
        const auto scene = std::make_shared<const MapScene>(route.Blocks(), QString());
        // Fitted again when the walk outgrows its bounds, as the window does.
        if (scene->Bounds() != bounds || edit == 0)
            frame = MapFrame(scene->Bounds(), QRectF(QPoint(0, 0), size));
        bounds = scene->Bounds();
        pieces = DrawPicture(scene, frame, size, c.ratio, colours, std::move(pieces));
        const QImage whole = DrawnWhole(*scene, frame, size, c.ratio, colours);
        ASSERT_EQ(pieces.image, whole)
            << "edit " << edit << ": " << Differing(pieces.image, whole) << " pixels differ";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, Pieces,
    testing::Values(PiecesCase{"Short", 60, 1, 1}, PiecesCase{"Dense", 9000, 1, 2},
                    PiecesCase{"DenseOnAFinerScreen", 9000, 2, 3},
                    PiecesCase{"OnAScreenAQuarterFiner", 400, 1.25, 4},
                    // Long enough to be drawn by several threads.
                    PiecesCase{"Roaming", 200000, 1, 6, false, 4, {900, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

// Steps typed at the end of a long walk draw again the strips about its end, not the whole map.
TEST(Pieces, AStepAtTheEndRedrawsOnlyTheStripsAboutIt) {
    // A stair from the map's foot on the left to its head on the right, in steps of a pixel or
    // less, each run of them within a few of the map's rows; lines between the steps spread it
    // over many blocks.
    std::vector<LineCode> codes;
    const LineCode look = LineCodeOf("look");
    for (int k = 0; k < 1500; ++k)
        codes.insert(codes.end(), {LineCodeOf("move e"), look, look, look, LineCodeOf("move n"),
                                   look, look, look});
    RouteLines route;
    route.Replace(0, 1, codes);
    const QSize size(600, 800);
    const MapLook::Colours colours = MapLook::ColoursOn(MapLook::FilePaper);
    auto scene = std::make_shared<const MapScene>(route.Blocks(), QString());
    const MapFrame frame(scene->Bounds(), QRectF(QPoint(0, 0), size));
    MapPicture pieces = DrawPicture(scene, frame, size, 1, colours);
    const int strips = int(pieces.prints.size());
    EXPECT_EQ(pieces.drawn, strips);
    // Steps that lead back where they began: the walk's end, and the way back from it, stay put.
    const std::vector<LineCode> there = {LineCodeOf("move s"), LineCodeOf("move w"),
                                         LineCodeOf("move e"), LineCodeOf("move n")};
    route.Replace(route.Lines(), 0, there);
    scene = std::make_shared<const MapScene>(route.Blocks(), QString());
    pieces = DrawPicture(scene, frame, size, 1, colours, std::move(pieces));
    EXPECT_GT(pieces.drawn, 0);
    EXPECT_LT(pieces.drawn, strips / 4);
    EXPECT_EQ(pieces.image, DrawnWhole(*scene, frame, size, 1, colours));
}

} // namespace

int main(int argc, char** argv) {
    // The real home is left alone: what the fonts cache goes to a folder of the run's own.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
