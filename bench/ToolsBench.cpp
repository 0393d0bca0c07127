// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchScripts.h"
#include "document/ScriptFile.h"
#include "platform/AtomicFile.h"
#include "route/Route.h"
#include "tools/ByteToolStep.h"
#include "tools/LineTools.h"
#include "tools/ReverseScript.h"
#include "tools/ScriptTools.h"
#include "tools/TurboScripting.h"
#include "tools/WalkTools.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// The tool on the lines, each run on a fresh copy of them.
void RunTool(benchmark::State& state, const std::function<void(ScriptText&, ProgressMeter&)>& tool,
             const QStringList& lines) {
    const ScriptText original = ScriptText::FromRuns(lines);
    SilentMeter meter;
    for (auto _ : state) {
        state.PauseTiming();
        ScriptText script = original;
        state.ResumeTiming();
        tool(script, meter);
        benchmark::DoNotOptimize(script.Count());
    }
}

// The tool on the bench mix of that many lines.
void RunTool(benchmark::State& state,
             const std::function<void(ScriptText&, ProgressMeter&)>& tool) {
    RunTool(state, tool, BenchLines(int(state.range(0))));
}

void LineToolBench(benchmark::State& state, ScriptTool id) {
    RunTool(state, [id](ScriptText& s, ProgressMeter& m) { RunLineTool(id, s, m); });
}

void TurboBench(benchmark::State& state, int interval) {
    RunTool(state, [interval](ScriptText& s, ProgressMeter& m) { TurboScripting(s, m, interval); });
}

void Reverse(benchmark::State& state) { RunTool(state, ReverseScript); }
// Weighed against Reverse Script: on the mixed script, and on a walk of steps alone that wanders
// at random, full of detours, where every room is looked up.
void Shorten(benchmark::State& state) { RunTool(state, ShortenWalk); }
void ShortenWandering(benchmark::State& state) {
    static const QStringList steps = {"move n", "move s",     "move e",    "move w",
                                      "put ne", "move go up", "move down", "move sneak sw"};
    QStringList lines;
    uint32_t random = 7;
    for (int k = 0; k < int(state.range(0)); ++k) {
        random = random * 1664525u + 1013904223u;
        lines << steps[qsizetype(random >> 29)];
    }
    RunTool(state, ShortenWalk, lines);
}
void WayBackAdded(benchmark::State& state) { RunTool(state, AddWayBack); }

// What every tool is weighed against: reading the script file and composing it back, as the
// command line does around the tools.
void ReadAndCompose(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.vlk"));
    const QString out = dir.filePath(QStringLiteral("out.vlk"));
    TextEncoding encoding = TextEncoding::Utf8;
    ComposeFileText(QStringLiteral("big"), BenchText(int(state.range(0))), path, encoding);
    for (auto _ : state) {
        ScriptFile file = ReadScriptFile(path);
        WriteFileAtomically(out, FileBytes(file.comment, file.script, file.encoding));
    }
}

// What the route is weighed against: reading the script file alone.
void ReadFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.vlk"));
    TextEncoding encoding = TextEncoding::Utf8;
    ComposeFileText(QStringLiteral("big"), BenchText(int(state.range(0))), path, encoding);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadScriptFile(path).script.Count());
}

// The walk and its way back, as --where and the map read them.
void RouteAndWayBack(benchmark::State& state) {
    const ScriptText script = ScriptText::FromRuns(BenchLines(int(state.range(0))));
    for (auto _ : state) {
        const Route route = ReadRoute(script);
        benchmark::DoNotOptimize(ReadWayBack(route).end.x);
    }
}

// The tool's step on the script box's bytes (UTF-8, LF breaks) of the bench mix, as the window
// runs Reverse Script and Add Way Back.
void ByteStep(benchmark::State& state, ScriptTool tool) {
    const std::string bytes =
        BenchLines(int(state.range(0))).join(QLatin1Char('\n')).toStdString() + '\n';
    SilentMeter meter;
    for (auto _ : state) {
        const std::optional<ByteToolStep> made =
            RunByteToolStep(tool, bytes, meter, QStringLiteral("big"));
        benchmark::DoNotOptimize(made->bytes.size());
    }
}

#define SIZES ->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)

BENCHMARK_CAPTURE(LineToolBench, InsertPut, ScriptTool::InsertPut) SIZES;
BENCHMARK_CAPTURE(LineToolBench, InsertMove, ScriptTool::InsertMove) SIZES;
BENCHMARK_CAPTURE(LineToolBench, InsertMoveSneak, ScriptTool::InsertMoveSneak) SIZES;
BENCHMARK_CAPTURE(LineToolBench, DeletePut, ScriptTool::DeletePut) SIZES;
BENCHMARK_CAPTURE(LineToolBench, DeleteMove, ScriptTool::DeleteMove) SIZES;
BENCHMARK_CAPTURE(LineToolBench, DeleteSneak, ScriptTool::DeleteSneak) SIZES;
BENCHMARK_CAPTURE(LineToolBench, DeleteMoveSneak, ScriptTool::DeleteMoveSneak) SIZES;
BENCHMARK_CAPTURE(LineToolBench, DeleteDoubleSpacing, ScriptTool::DeleteDoubleSpacing) SIZES;
BENCHMARK_CAPTURE(LineToolBench, ChangePutToMove, ScriptTool::PutToMove) SIZES;
BENCHMARK_CAPTURE(LineToolBench, ChangeMoveToPut, ScriptTool::MoveToPut) SIZES;
BENCHMARK_CAPTURE(TurboBench, Fast, TurboInterval::Fast) SIZES;
BENCHMARK_CAPTURE(TurboBench, RealyFast, TurboInterval::RealyFast) SIZES;
BENCHMARK_CAPTURE(TurboBench, ExtremelyFast, TurboInterval::ExtremelyFast) SIZES;
BENCHMARK(Reverse) SIZES;
BENCHMARK(Shorten) SIZES;
BENCHMARK(ShortenWandering) SIZES;
BENCHMARK(WayBackAdded) SIZES;
BENCHMARK(ReadAndCompose) SIZES;
BENCHMARK(ReadFile) SIZES;
BENCHMARK(RouteAndWayBack) SIZES;
BENCHMARK_CAPTURE(ByteStep, Reverse, ScriptTool::Reverse) SIZES->Arg(10'000'000);
BENCHMARK_CAPTURE(ByteStep, AddWayBack, ScriptTool::AddWayBack) SIZES->Arg(10'000'000);

} // namespace

BENCHMARK_MAIN();
