// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchScripts.h"
#include "map/MapFile.h"
#include "map/MapFrame.h"
#include "map/MapLook.h"
#include "map/MapPainter.h"
#include "map/MapPicture.h"
#include "map/MapScene.h"
#include "route/Route.h"
#include "route/RouteLines.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <string>

// The map's parts on a walk that wanders at random over many floors, where few segments share a
// pixel: reading the route whole, as the command line does, keeping the lines in blocks, following
// a key, drawing the map, drawing the window's pane first and after a key, what the pane holds,
// and writing the SVG of --map.
namespace {

// With puts, which the way back keeps, so that it drifts far from the walk (0); or without, a
// walk that roams about its start, the map's every pixel a room or more (1).
std::string WanderingText(int lines, bool puts = true) {
    static const char* const steps[] = {"move n", "move s",     "move e",    "move w",
                                        "put ne", "move go up", "move down", "move sneak sw"};
    static const char* const roaming[] = {"move n",  "move s",     "move e",    "move w",
                                          "move ne", "move go up", "move down", "move sneak sw"};
    const char* const* const table = puts ? steps : roaming;
    std::string text;
    uint32_t random = 7;
    for (int k = 0; k < lines; ++k) {
        random = random * 1664525u + 1013904223u;
        text += table[random >> 29];
        text += '\n';
    }
    return text;
}

const std::string& Wandering() {
    static const std::string text = WanderingText(1'000'000);
    return text;
}

// The bench mix of the window's benches: a stair up a floor every eight lines, 125,000 floors.
const std::string& Climbing() {
    static const std::string text = [] {
        std::string made;
        for (const QString& line : BenchLines(1'000'000))
            made += line.toStdString() + '\n';
        return made;
    }();
    return text;
}

// The script the side-by-side runs open: a loop of eight lines that comes back where it began but
// for the put, so that the way back drifts west the whole script long.
std::string LoopingText(int lines) {
    static const char* const pool[] = {"move n",  "move sneak e", "put w",           "move go up",
                                       "move sw", "look",         "move sneak down", "move e"};
    std::string text = "#A long way\r\n";
    for (int k = 0; k < lines; ++k)
        text += std::string(pool[k % 8]) + "\r\n";
    return text;
}

const std::string& Looping() {
    static const std::string text = LoopingText(1'000'000);
    return text;
}

const std::string& Roaming() {
    static const std::string text = WanderingText(1'000'000, false);
    return text;
}

const std::string& Walk(const benchmark::State& state) {
    switch (state.range(0)) {
    case 0:
        return Wandering();
    case 1:
        return Climbing();
    case 2:
        return Looping();
    }
    return Roaming();
}

void ReadTheRoute(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRouteOfText(Wandering()));
}

// The lines kept in blocks, as the window keeps them, from the whole text.
void KeepTheLines(benchmark::State& state) {
    for (auto _ : state) {
        RouteLines lines;
        lines.Replace(0, 1, LineCodesOf(Wandering()));
        benchmark::DoNotOptimize(lines.Blocks());
    }
}

// A key typed in the middle: the line it touched read again, and the scene made anew.
void FollowAKey(benchmark::State& state) {
    RouteLines lines;
    lines.Replace(0, 1, LineCodesOf(Wandering()));
    const std::vector<LineCode> typed = LineCodesOf("move ne");
    for (auto _ : state) {
        lines.Replace(500'000, 1, typed);
        benchmark::DoNotOptimize(MapScene(lines.Blocks(), QString()));
    }
}

// Of the wandering walk (0), the climbing one (1), the looping one (2) or the roaming one (3).
void DrawTheMap(benchmark::State& state) {
    RouteLines lines;
    lines.Replace(0, 1, LineCodesOf(Walk(state)));
    const MapScene scene(lines.Blocks(), QString());
    QImage image(600, 800, QImage::Format_ARGB32_Premultiplied);
    const MapFrame frame(scene.Bounds(), QRectF(image.rect()));
    const MapLook::Colours colours = MapLook::ColoursOn(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        MapPainter::DrawMap(painter, scene, frame, colours);
    }
}

// The window's map as the pane keeps it, of a walk's lines, `state.range(1)` times the looping
// one's: the route's blocks, the scene of them and the picture drawn in strips.
struct Pane {
    RouteLines lines;
    std::shared_ptr<const MapScene> scene;
    MapFrame frame;
    MapPicture picture;
    static constexpr QSize Size{600, 800};
    static const MapLook::Colours& Colours() {
        static const MapLook::Colours colours = MapLook::ColoursOn(Qt::white);
        return colours;
    }
    explicit Pane(const std::string& text, int times = 1) {
        const std::vector<LineCode> codes = LineCodesOf(text);
        for (int k = 0; k < times; ++k)
            lines.Replace(lines.Lines() - 1, 1, codes);
        scene = std::make_shared<const MapScene>(lines.Blocks(), QString());
        frame = MapFrame(scene->Bounds(), QRectF(QPoint(0, 0), Size));
    }
    void Draw() { picture = DrawPicture(scene, frame, Size, 1, Colours(), std::move(picture)); }
};

// The first drawing of the pane, of the wandering walk (0), the looping one (2) or the roaming
// one (3), at 1,000,000 lines or ten times that (second argument 1 or 10).
void DrawThePaneFirst(benchmark::State& state) {
    Pane pane(Walk(state), int(state.range(1)));
    for (auto _ : state) {
        pane.picture = {};
        pane.Draw();
    }
}

// A line typed at the end, as commands are typed on new lines: a step there and gone by turns,
// the scene made again and only its strips that changed drawn again; of the wandering walk (0),
// the looping one (2) or the roaming one (3), at 1,000,000 lines.
void RedrawThePaneAfterAKey(benchmark::State& state) {
    Pane pane(Walk(state));
    pane.Draw();
    const std::vector<LineCode> typed[] = {LineCodesOf("move nw"), LineCodesOf("look")};
    int drawn = 0, keys = 0;
    for (auto _ : state) {
        pane.lines.Replace(pane.lines.Lines() - 1, 1, typed[keys++ % 2]);
        pane.scene = std::make_shared<const MapScene>(pane.lines.Blocks(), QString());
        pane.Draw();
        drawn += pane.picture.drawn;
    }
    state.counters["strips drawn"] = double(drawn) / keys;
    state.counters["of strips"] = double(pane.picture.prints.size());
}

// What the pane holds once shown, of the looping walk at 1,000,000 lines or ten times that:
// the heap it takes, in MiB.
void ThePanesMemory(benchmark::State& state) {
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        Pane pane(Looping(), int(state.range(0)));
        pane.Draw();
        state.counters["MiB"] = double(mallinfo2().uordblks - before) / (1 << 20);
    }
}

// The page of --map as an SVG, of the wandering walk (0) or the climbing one (1).
void WriteTheSvg(benchmark::State& state) {
    RouteLines lines;
    lines.Replace(0, 1, LineCodesOf(Walk(state)));
    const MapScene scene(lines.Blocks(), QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(MapFile::Svg(scene, QStringLiteral("walk.vlk")));
}

BENCHMARK(ReadTheRoute)->Unit(benchmark::kMillisecond);
BENCHMARK(KeepTheLines)->Unit(benchmark::kMillisecond);
BENCHMARK(FollowAKey)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTheMap)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawThePaneFirst)
    ->Args({0, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({0, 10})
    ->Args({2, 10})
    ->Args({3, 10})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawThePaneAfterAKey)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ThePanesMemory)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTheSvg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
