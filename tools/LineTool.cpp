// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/LineTool.h"

MeterSession::MeterSession(ProgressMeter& meter, int maximum) : meter_(meter) {
    meter_.Reset();
    meter_.Show();
    meter_.SetMaximum(maximum);
}

MeterSession::~MeterSession() { meter_.Close(); }

void RunPutTool(ScriptText& script, ProgressMeter& meter, int maximum, const PutStep& step) {
    MeterSession session(meter, maximum);
    // A Put leaves the count as it is but on the last line, after which the pass ends anyway.
    const int count = script.Count();
    RunWriter result;
    bool changed = false;
    auto run = script.begin();
    // The lines not reached stay as they were, also when a step fails.
    const auto finish = [&] {
        for (; run != script.end(); ++run)
            result.Append(*run);
        script.ReplaceRuns(std::move(result), changed);
    };
    try {
        for (int i = 0; i < count; ++run) {
            const QStringView line = *run;
            if (const std::optional<Rewrite> rewrite = step(line, i)) {
                result.Append(rewrite->prefix, WithoutFirstCharacters(line, rewrite->drop));
                changed = true;
            } else {
                result.Append(line);
            }
            ++i;
            meter.SetPosition(i);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

namespace {

// Where character `place` (from 1) starts in the line's UTF-16 units; the size when beyond.
qsizetype UnitOfCharacter(QStringView line, int place) {
    qsizetype unit = 0;
    for (int k = 1; k < place && unit < line.size(); ++k)
        unit += line[unit].isHighSurrogate() && unit + 1 < line.size() &&
                        line[unit + 1].isLowSurrogate()
                    ? 2
                    : 1;
    return unit;
}

} // namespace

bool CharacterIs(QStringView line, int place, char c) {
    const qsizetype unit = UnitOfCharacter(line, place);
    return unit < line.size() && line[unit] == QLatin1Char(c);
}

QStringView WithoutFirstCharacters(QStringView line, int count) {
    return line.sliced(UnitOfCharacter(line, count + 1));
}
