// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchScripts.h"
#include "document/ScriptText.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Times edits made one line at a time on ScriptText, up to a million lines, and measures the heap
// that a script of that size holds. The two timed edits change the script, so each pass builds a
// new one with the clock stopped, and Count() at its end gives the work a result that is used.
void PutOnEveryLine(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ScriptText script = ScriptText::FromRuns(BenchLines(n));
        state.ResumeTiming();
        for (int k = 0; k < n; ++k)
            script.Put(k, QStringLiteral("put n"));
        benchmark::DoNotOptimize(script.Count());
    }
}
BENCHMARK(PutOnEveryLine)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The order reversal: insert the last line at k, delete the old copy at N.
void ReversalPattern(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ScriptText script = ScriptText::FromRuns(BenchLines(n));
        state.ResumeTiming();
        for (int k = 0; k < n; ++k) {
            // The insert makes the script n + 1 lines long, so the old last line is then at index
            // n. With a b c, k = 0 gives c a b, k = 1 gives c b a, and k = 2 leaves that order.
            script.Insert(k, script.Line(n - 1));
            script.Delete(n);
        }
        benchmark::DoNotOptimize(script.Count());
    }
}
BENCHMARK(ReversalPattern)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// Heap bytes a line of a 1M-line script of 7-character lines holds.
void MemoryPerLine1M(benchmark::State& state) {
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        RunWriter lines;
        for (int k = 0; k < 1'000'000; ++k)
            lines.Append(QStringLiteral("move %1").arg(k % 90 + 10)); // 7 characters
        const ScriptText script(std::move(lines));
        // Read while the script is still alive, so that the difference counts what it holds.
        const size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_line"] = double(after - before) / 1'000'000;
    }
}
BENCHMARK(MemoryPerLine1M)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
