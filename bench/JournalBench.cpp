// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of unsaved edits at 10,000,000 lines: its beginning, at the first edit, which
// copies the file aside, against ten later edits, which append a record each. The CPU is all
// the threads'; "peak MiB" is how far the memory's peak rose above what the process held.
#include "files/EditJournal.h"
#include "platform/Failure.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

constexpr int Lines = 10'000'000;

const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

QString Script() {
    static const QString path = [] {
        const QString script = Folder().filePath(QStringLiteral("long.vlk"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            throw Failure(QStringLiteral("cannot write the script"));
        static const char* const pool[] = {"move n", "move sneak e", "put w", "look"};
        QByteArray bytes = "#c\r\n";
        for (int line = 0; line < Lines; ++line) {
            bytes += pool[line % 4];
            bytes += "\r\n";
            if (bytes.size() > (1 << 20))
                file.write(std::exchange(bytes, {}));
        }
        file.write(bytes);
        return script;
    }();
    return path;
}

// The resident memory now and at its peak, in KiB, from the system's account of the process.
qint64 StatusKiB(const char* name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0)
            return std::stoll(line.substr(std::string(name).size()));
    return 0;
}

// The peak starts again from what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Type(EditJournal& journal, int keys) {
    for (int key = 0; key < keys; ++key) {
        journal.Add({Journal::Edit::Text, 4 + key, {}, "y"});
        journal.SyncNow();
    }
}

void BeginAt10M(benchmark::State& state) {
    const QString script = Script();
    EditJournal journal(Folder().filePath(QStringLiteral("journals")),
                        [](const Failure& failure) { throw failure; });
    qint64 peak = 0;
    for (auto _ : state) {
        journal.Rest(script);
        journal.SyncNow();
        ResetPeak();
        const qint64 before = StatusKiB("VmRSS:");
        Type(journal, 1);
        peak = std::max(peak, StatusKiB("VmHWM:") - before);
        state.PauseTiming();
        journal.Rest(QString());
        journal.SyncNow();
        state.ResumeTiming();
    }
    state.counters["peak MiB"] = double(peak) / 1024;
}
BENCHMARK(BeginAt10M)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void TenLaterEditsAt10M(benchmark::State& state) {
    const QString script = Script();
    EditJournal journal(Folder().filePath(QStringLiteral("journals")),
                        [](const Failure& failure) { throw failure; });
    journal.Rest(script);
    Type(journal, 1);
    for (auto _ : state)
        Type(journal, 10);
    journal.Rest(QString());
    journal.SyncNow();
}
BENCHMARK(TenLaterEditsAt10M)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
