// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ReverseScript.h"

#include "document/CommandLookup.h"
#include "route/Route.h"
#include "tools/LineTool.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

// The row of the grammar a line is, or -1.
int RowOf(QStringView line) { return RowOfCommand(line.utf16(), line.size()); }

// The runs holding the script's lines, before an uncounted empty last one.
ScriptText::RunIterator EndOfLines(const ScriptText& script) {
    auto end = script.end();
    return script.Count() < script.RunCount() ? --end : end;
}

// The lines of the way back with the exit pairs and the preparing lines, from its first: `take`
// gets each one's text and, for a line that points the way it did, why.
template <typename Take>
void WalkWayBack(const ScriptText& script, const WayBackRules& rules, Take take) {
    const int n = script.Count();
    std::vector<QStringView> lines;
    lines.reserve(size_t(n));
    for (const QStringView text : script)
        if (int(lines.size()) < n)
            lines.push_back(text);
    const auto prepares = [&](QStringView line) {
        return !rules.Prepares().isEmpty() && !StepOfLine(line, rules) && rules.Prepared(line);
    };
    // Each step with the lines before it that prepare it, as the first and the last line; every
    // other line alone.
    std::vector<std::pair<int, int>> units;
    for (int i = 0; i < n;) {
        int step = i;
        while (step < n && prepares(lines[size_t(step)]))
            ++step;
        if (step > i && step < n && StepOfLine(lines[size_t(step)], rules)) {
            units.emplace_back(i, step);
            i = step + 1;
            continue;
        }
        for (const int alone = std::max(step, i + 1); i < alone; ++i)
            units.emplace_back(i, i);
    }
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        for (int k = unit->first; k < unit->second; ++k)
            take(*rules.Prepared(lines[size_t(k)]), std::optional(KeptWhy::MovedWithStep));
        const QStringView line = lines[size_t(unit->second)];
        if (const int row = RowOf(line); row >= 0) {
            const std::u16string_view back = SpelledLine<char16_t>(BackRow(row));
            take(QStringView(back.data(), qsizetype(back.size())), std::optional<KeptWhy>());
        } else if (const QString* back = rules.BackOf(line)) {
            take(QStringView(*back), std::optional<KeptWhy>());
        } else if (line.isEmpty()) {
            take(line, std::optional<KeptWhy>());
        } else {
            const bool oneWay = rules.PairOf(line) == PairedAs::OneWay;
            take(line, std::optional(oneWay ? KeptWhy::OneWay : KeptWhy::Kept));
        }
    }
}

void ReverseWithRules(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules) {
    const int n = script.Count();
    MeterSession session(meter, 2 * n);
    if (n == 0)
        return;
    RunWriter reversed;
    int made = 0;
    WalkWayBack(script, rules, [&](QStringView text, std::optional<KeptWhy>) {
        reversed.Append(text);
        meter.SetPosition(++made);
    });
    for (int k = 0; k < n; ++k)
        meter.SetPosition(n + k + 1);
    reversed.Append({});
    script.ReplaceRuns(std::move(reversed), true);
}

} // namespace

void ReverseScriptWith(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules) {
    if (rules.Empty())
        ReverseScript(script, meter);
    else
        ReverseWithRules(script, meter, rules);
}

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

std::vector<KeptLine> ReverseKeptLines(const ScriptText& script, const WayBackRules& rules) {
    std::vector<KeptLine> kept;
    if (!rules.Empty()) {
        int line = 0;
        WalkWayBack(script, rules, [&](QStringView text, std::optional<KeptWhy> why) {
            ++line;
            if (why)
                kept.push_back({line, text.toString(), *why});
        });
        return kept;
    }
    auto run = EndOfLines(script);
    for (int line = 1; run != script.begin(); ++line) {
        const QStringView text = *--run;
        if (!text.isEmpty() && RowOf(text) < 0)
            kept.push_back({line, text.toString()});
    }
    return kept;
}

QString KeptWhyText(KeptWhy why) {
    switch (why) {
    case KeptWhy::Kept:
        break;
    case KeptWhy::OneWay:
        //: After a kept line in the kept report: an exit pair with no way back.
        return QCoreApplication::translate("KeptLines", "one-way");
    case KeptWhy::MovedWithStep:
        //: After a line in the kept report that prepares a step, such as "open door".
        return QCoreApplication::translate("KeptLines", "moved with its step");
    }
    return QString();
}
