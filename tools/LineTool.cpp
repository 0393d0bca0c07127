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
    QStringList runs = script.TakeRuns();
    bool changed = false;
    try {
        for (int i = 0; i < count;) {
            changed |= step(runs[i], i);
            ++i;
            meter.SetPosition(i);
        }
    } catch (...) {
        script.ReplaceRuns(std::move(runs), changed);
        throw;
    }
    script.ReplaceRuns(std::move(runs), changed);
}

namespace {

// Where character `place` (from 1) starts in the line's UTF-16 units; the size when beyond.
qsizetype UnitOfCharacter(const QString& line, int place) {
    qsizetype unit = 0;
    for (int k = 1; k < place && unit < line.size(); ++k)
        unit += line[unit].isHighSurrogate() && unit + 1 < line.size() &&
                        line[unit + 1].isLowSurrogate()
                    ? 2
                    : 1;
    return unit;
}

} // namespace

bool CharacterIs(const QString& line, int place, char c) {
    const qsizetype unit = UnitOfCharacter(line, place);
    return unit < line.size() && line[unit] == QLatin1Char(c);
}

QString WithoutFirstCharacters(const QString& line, int count) {
    return line.mid(UnitOfCharacter(line, count + 1));
}
