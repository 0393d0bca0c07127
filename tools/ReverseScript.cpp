// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ReverseScript.h"

#include "document/CommandLookup.h"
#include "tools/LineTool.h"

namespace {

// The row of the grammar a line is, or -1.
int RowOf(QStringView line) { return RowOfCommand(line.utf16(), line.size()); }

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
    // First pass: each line of the grammar turned into its way back. Second pass: moving each
    // last line up to place k, with its line break, leaves the lines in reverse order, each
    // ending in CR LF. Both are done at once, from the last line to the first.
    RunWriter reversed;
    auto run = EndOfLines(script);
    for (int i = 0; i < n; ++i) {
        const QStringView line = *--run;
        const int row = RowOf(line);
        if (row < 0) {
            reversed.Append(line);
        } else {
            const std::u16string_view back = SpelledLine<char16_t>(BackRow(row));
            reversed.Append(QStringView(back.data(), qsizetype(back.size())));
        }
        meter.SetPosition(i + 1);
    }
    for (int k = 0; k < n; ++k)
        meter.SetPosition(n + k + 1);
    reversed.Append({});
    script.ReplaceRuns(std::move(reversed), true);
}

std::optional<std::string_view> SwappedBytes(std::string_view line) {
    const int row = RowOfCommand(line.data(), qsizetype(line.size()));
    if (row < 0)
        return std::nullopt;
    return Commands[row].back;
}

std::vector<KeptLine> ReverseKeptLines(const ScriptText& script) {
    std::vector<KeptLine> kept;
    auto run = EndOfLines(script);
    for (int line = 1; run != script.begin(); ++line) {
        const QStringView text = *--run;
        if (!text.isEmpty() && RowOf(text) < 0)
            kept.push_back({line, text.toString()});
    }
    return kept;
}
