// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchScripts.h"
#include "map/MapFile.h"
#include "map/MapFrame.h"
#include "map/MapLook.h"
#include "map/MapPainter.h"
#include "map/MapScene.h"
#include "route/Route.h"
#include "route/RouteLines.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <string>

// The map's parts on a walk that wanders at random over many floors, where few segments share a
// pixel: reading the route whole, as the command line does, keeping the lines in blocks, following
// a key, drawing the map, and writing the SVG of --map.
namespace {

std::string WanderingText(int lines) {
    static const char* const steps[] = {"move n", "move s",     "move e",    "move w",
                                        "put ne", "move go up", "move down", "move sneak sw"};
    std::string text;
    uint32_t random = 7;
    for (int k = 0; k < lines; ++k) {
        random = random * 1664525u + 1013904223u;
        text += steps[random >> 29];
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

const std::string& Walk(const benchmark::State& state) {
    return state.range(0) == 0 ? Wandering() : Climbing();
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

// Of the wandering walk (0) or the climbing one (1).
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
BENCHMARK(DrawTheMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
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
