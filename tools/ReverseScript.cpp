#include "tools/ReverseScript.h"

#include "tools/LineTool.h"

#include <QHash>
#include <algorithm>

const DirectionPair MoveSwaps[12] = {
    {"move n", "move s"},           {"move s", "move n"},     {"move e", "move w"},
    {"move w", "move e"},           {"move ne", "move sw"},   {"move nw", "move se"},
    {"move se", "move nw"},         {"move sw", "move ne"},   {"move up", "move down"},
    {"move go up", "move go down"}, {"move down", "move up"}, {"move go down", "move go up"},
};

const DirectionPair SneakSwaps[10] = {
    {"move sneak n", "move sneak s"},     {"move sneak s", "move sneak n"},
    {"move sneak e", "move sneak w"},     {"move sneak w", "move sneak e"},
    {"move sneak ne", "move sneak sw"},   {"move sneak nw", "move sneak se"},
    {"move sneak se", "move sneak nw"},   {"move sneak sw", "move sneak ne"},
    {"move sneak up", "move sneak down"}, {"move sneak down", "move sneak up"},
};

namespace {

using SwapTable = QHash<QString, QString>;

// Lines are whole-line exact matches and the rows' lines differ, so the first matching row of a
// table is its only one: a hash finds it at once.
template <size_t N> SwapTable MakeTable(const DirectionPair (&rows)[N]) {
    SwapTable table;
    for (const DirectionPair& row : rows)
        table.insert(QString::fromLatin1(row.line), QString::fromLatin1(row.replacement));
    return table;
}

const SwapTable& Moves() {
    static const SwapTable moves = MakeTable(MoveSwaps);
    return moves;
}

const SwapTable& Sneaks() {
    static const SwapTable sneaks = MakeTable(SneakSwaps);
    return sneaks;
}

} // namespace

void ReverseScript(ScriptText& script, ProgressMeter& meter) {
    const int n = script.Count();
    MeterSession session(meter, 2 * n);
    if (n == 0)
        return;
    QStringList runs = script.TakeRuns();
    // First pass: a line the "move" rows turn round is one no "move sneak" row matches.
    for (int i = 0; i < n; ++i) {
        auto found = Moves().constFind(runs[i]);
        if (found != Moves().cend()) {
            runs[i] = found.value();
        } else if (auto sneak = Sneaks().constFind(runs[i]); sneak != Sneaks().cend()) {
            runs[i] = sneak.value();
        }
        meter.SetPosition(i + 1);
    }
    // Second pass: moving each last line up to place k, with its line break, leaves the lines in
    // reverse order, each ending in CR LF.
    for (int k = 0; k < n; ++k)
        meter.SetPosition(n + k + 1);
    runs.resize(n);
    std::reverse(runs.begin(), runs.end());
    runs << QString();
    script.ReplaceRuns(std::move(runs), true);
}

std::vector<KeptLine> ReverseKeptLines(const ScriptText& script) {
    std::vector<KeptLine> kept;
    const int n = script.Count();
    for (int i = n - 1; i >= 0; --i) {
        QString line = script.Line(i);
        if (!line.isEmpty() && !Moves().contains(line) && !Sneaks().contains(line))
            kept.push_back({n - i, std::move(line)});
    }
    return kept;
}
