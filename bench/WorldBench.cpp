// SPDX-License-Identifier: GPL-3.0-or-later
// A game's map read, and a script checked against it: a map of 100,000 rooms read in each form,
// a script of 1,000,000 lines walked on it whole, and a key in the middle of it, which walks
// again only from the line it changed until the walk stands where it stood: a key on a line that
// leaves the walk as it was, and one that shifts every later room (the most a key can cost).

#include "world/MudletMap.h"
#include "world/ReadWorld.h"
#include "world/WorldWalk.h"
#include "world/WorldWayBack.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// A square grid of rooms, the side `side`, each with its exits n, e, s and w within the grid.
constexpr int Side = 317; // 100,489 rooms

int Number(int x, int y) { return y * Side + x + 1; }

QByteArray TinTinGrid() {
    QByteArray text = "C 200000\n\nV 2020\n\n";
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            text += "R {" + QByteArray::number(Number(x, y)) + "} {0} {} {Room " +
                    QByteArray::number(x) + "," + QByteArray::number(y) +
                    "} { } {A room of the grid.} {Grid} {} {} {} {1.000} {}\n";
            const auto exit = [&](int tx, int ty, const char* name, int dir) {
                if (tx >= 0 && ty >= 0 && tx < Side && ty < Side)
                    text += "E {" + QByteArray::number(Number(tx, ty)) + "} {" + name + "} {" +
                            name + "} {" + QByteArray::number(dir) + "} {0} {} {1.000}\n";
            };
            exit(x, y + 1, "n", 1);
            exit(x + 1, y, "e", 2);
            exit(x, y - 1, "s", 4);
            exit(x - 1, y, "w", 8);
        }
    return text;
}

QByteArray MudletGrid() {
    QByteArray text = "{\"formatVersion\": 1.0, \"areas\": [{\"id\": 1, \"name\": \"Grid\", "
                      "\"rooms\": [\n";
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            if (x + y > 0)
                text += ",\n";
            text += "{\"id\": " + QByteArray::number(Number(x, y)) + ", \"name\": \"Room " +
                    QByteArray::number(x) + "\", \"coordinates\": [" + QByteArray::number(x) +
                    ", " + QByteArray::number(y) + ", 0], \"exits\": [";
            QByteArrayList exits;
            const auto exit = [&](int tx, int ty, const char* name) {
                if (tx >= 0 && ty >= 0 && tx < Side && ty < Side)
                    exits << "{\"exitId\": " + QByteArray::number(Number(tx, ty)) +
                                 ", \"name\": \"" + name + "\"}";
            };
            exit(x, y + 1, "north");
            exit(x + 1, y, "east");
            exit(x, y - 1, "south");
            exit(x - 1, y, "west");
            text += exits.join(", ") + "]}";
        }
    return text + "]}]}\n";
}

const WorldMap& Grid() {
    static const WorldMap map = ReadWorldBytes(TinTinGrid());
    return map;
}

// Round and round a block of the grid, with a line now and then that is no step.
QStringList Walk(int lines) {
    static const QStringList loop = {"move n", "move e", "look", "move sneak s", "move w"};
    QStringList script;
    script.reserve(lines);
    for (int k = 0; k < lines; ++k)
        script << loop[k % loop.size()];
    return script;
}

int Middle() { return Grid().IndexOf(Number(Side / 2, Side / 2)); }

void ReadTinTin(benchmark::State& state) {
    const QByteArray bytes = TinTinGrid();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWorldBytes(bytes).rooms.size());
    state.counters["rooms"] = double(Side * Side);
}
BENCHMARK(ReadTinTin)->Unit(benchmark::kMillisecond);

void ReadMudlet(benchmark::State& state) {
    const QByteArray bytes = MudletGrid();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadMudletMap(bytes).rooms.size());
}
BENCHMARK(ReadMudlet)->Unit(benchmark::kMillisecond);

void WalkWhole(benchmark::State& state) {
    const ScriptText script = ScriptText::FromRuns(Walk(int(state.range(0))));
    const int middle = Middle(); // the map read before the clock runs
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkScript(Grid(), middle, script).FailedLine());
}
BENCHMARK(WalkWhole)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A key on the middle line, typed and taken back: `from` and `to` are what the line is.
void Key(benchmark::State& state, const char* from, const char* to) {
    const int lines = int(state.range(0));
    QStringList text = Walk(lines);
    const int middle = lines / 2 - (lines / 2) % 5 + 2; // a "look" line
    text[middle] = QLatin1String(from);
    WorldWalk walk = WalkScript(Grid(), Middle(), ScriptText::FromRuns(text));
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        std::vector<LineMove> moves;
        moves.push_back(MoveOfLine(QString::fromLatin1(typed ? to : from)));
        walk.Replace(middle, 1, std::move(moves));
        benchmark::DoNotOptimize(walk.FailedLine());
    }
}
BENCHMARK_CAPTURE(Key, KeepsTheWalk, "look", "look at the sky")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Key, ShiftsTheWalk, "look", "move n")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// A line typed in and deleted again, which moves the later lines' state.
void InsertLine(benchmark::State& state) {
    const int lines = int(state.range(0));
    WorldWalk walk = WalkScript(Grid(), Middle(), ScriptText::FromRuns(Walk(lines)));
    bool inserted = false;
    for (auto _ : state) {
        inserted = !inserted;
        std::vector<LineMove> moves;
        if (inserted)
            moves.push_back(MoveOfLine(QStringLiteral("say hello")));
        walk.Replace(lines / 2, inserted ? 0 : 1, std::move(moves));
        benchmark::DoNotOptimize(walk.FailedLine());
    }
}
BENCHMARK(InsertLine)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void WayBack(benchmark::State& state) {
    const ScriptText script = ScriptText::FromRuns(Walk(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeWorldWayBack(Grid(), Middle(), script).end);
}
BENCHMARK(WayBack)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
