// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ReverseScript.h"

#include "tools/LineTool.h"

#include <vector>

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

// Lines are whole-line exact matches and the rows' lines differ, so the first matching row of the
// tables is the only one: the rows are kept by the length of their line, and a line is compared
// with the few of its own length.
class SwapTable {
public:
    SwapTable() {
        Add(MoveSwaps);
        Add(SneakSwaps);
    }

    // What the tables turn the line into; null when no row matches it.
    const QString* Find(QStringView line) const {
        if (line.size() >= qsizetype(byLength_.size()))
            return nullptr;
        for (const Row& row : byLength_[size_t(line.size())])
            if (row.line == line)
                return &row.replacement;
        return nullptr;
    }

private:
    struct Row {
        QString line;
        QString replacement;
    };

    template <size_t N> void Add(const DirectionPair (&rows)[N]) {
        for (const DirectionPair& row : rows) {
            const QString line = QString::fromLatin1(row.line);
            if (line.size() >= qsizetype(byLength_.size()))
                byLength_.resize(size_t(line.size()) + 1);
            byLength_[size_t(line.size())].push_back({line, QString::fromLatin1(row.replacement)});
        }
    }

    std::vector<std::vector<Row>> byLength_;
};

const SwapTable& Swaps() {
    static const SwapTable swaps;
    return swaps;
}

// The runs holding the script's lines, before an uncounted empty last one.
ScriptText::RunIterator EndOfLines(const ScriptText& script) {
    auto end = script.end();
    return script.Count() < script.RunCount() ? --end : end;
}

} // namespace

void ReverseScript(ScriptText& script, ProgressMeter& meter) {
    const int n = script.Count();
    MeterSession session(meter, 2 * n);
    if (n == 0)
        return;
    // First pass: a line the "move" rows turn round is one no "move sneak" row matches. Second
    // pass: moving each last line up to place k, with its line break, leaves the lines in reverse
    // order, each ending in CR LF. Both are done at once, from the last line to the first.
    RunWriter reversed;
    auto run = EndOfLines(script);
    for (int i = 0; i < n; ++i) {
        const QStringView line = *--run;
        const QString* swapped = Swaps().Find(line);
        reversed.Append(swapped ? QStringView(*swapped) : line);
        meter.SetPosition(i + 1);
    }
    for (int k = 0; k < n; ++k)
        meter.SetPosition(n + k + 1);
    reversed.Append({});
    script.ReplaceRuns(std::move(reversed), true);
}

std::optional<std::string_view> SwappedBytes(std::string_view line) {
    // The rows by the length of their line, as the table of QStrings keeps them.
    static const auto byLength = [] {
        std::vector<std::vector<std::pair<std::string_view, std::string_view>>> rows;
        const auto add = [&rows](const auto& table) {
            for (const DirectionPair& row : table) {
                const std::string_view from(row.line);
                if (from.size() >= rows.size())
                    rows.resize(from.size() + 1);
                rows[from.size()].emplace_back(from, row.replacement);
            }
        };
        add(MoveSwaps);
        add(SneakSwaps);
        return rows;
    }();
    if (line.size() >= byLength.size())
        return std::nullopt;
    for (const auto& [from, to] : byLength[line.size()])
        if (from == line)
            return to;
    return std::nullopt;
}

std::vector<KeptLine> ReverseKeptLines(const ScriptText& script) {
    std::vector<KeptLine> kept;
    auto run = EndOfLines(script);
    for (int line = 1; run != script.begin(); ++line) {
        const QStringView text = *--run;
        if (!text.isEmpty() && !Swaps().Find(text))
            kept.push_back({line, text.toString()});
    }
    return kept;
}
