// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the settings store, on the shapes that once took time that grew with the square of
// the store's size: a hex list continued over many lines, and many values. Each should grow
// with the store, as reading it does.
#include "platform/RegFile.h"
#include "platform/RegistryKey.h"

#include <benchmark/benchmark.h>

namespace {

const QByteArray Header = "Windows Registry Editor Version 5.00\r\n\r\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\r\n";

QByteArray ContinuedList(int lines) {
    QByteArray store = Header + "\"Blob\"=hex:00,\\\r\n";
    for (int k = 0; k < lines; ++k)
        store += "  61,62,63,64,65,66,67,68,69,6a,6b,6c,6d,6e,6f,70,71,72,73,74,75,\\\r\n";
    return store + "  00\r\n";
}

QByteArray ManyValues(int values) {
    QByteArray store = Header;
    for (int k = 0; k < values; ++k)
        store += "\"Value" + QByteArray::number(k) + "\"=dword:00000001\r\n";
    return store;
}

void ParseContinued(benchmark::State& state) {
    const QByteArray store = ContinuedList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RegFile::Parse(store));
    state.SetBytesProcessed(state.iterations() * store.size());
}
BENCHMARK(ParseContinued)->Arg(1000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

void ParseManyValues(benchmark::State& state) {
    const QByteArray store = ManyValues(int(state.range(0)));
    for (auto _ : state) {
        const RegFile file = RegFile::Parse(store);
        benchmark::DoNotOptimize(file.Values().size());
    }
    state.SetBytesProcessed(state.iterations() * store.size());
}
BENCHMARK(ParseManyValues)->Arg(1000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

// The largest store that is read at all.
void ParseLargest(benchmark::State& state) {
    QByteArray store = ContinuedList(1);
    while (store.size() < RegistryKey::MostBytes - 100)
        store += "; a comment line that fills the store up to the size that is read\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(RegFile::Parse(store));
    state.SetBytesProcessed(state.iterations() * store.size());
}
BENCHMARK(ParseLargest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
