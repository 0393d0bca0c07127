#include "tools/LineTool.h"

MeterSession::MeterSession(ProgressMeter& meter, int maximum) : meter_(meter) {
    meter_.Reset();
    meter_.Show();
    meter_.SetMaximum(maximum);
}

MeterSession::~MeterSession() { meter_.Close(); }

void RunLineTool(ScriptText& script, ProgressMeter& meter, int maximum, const LineStep& step) {
    MeterSession session(meter, maximum);
    for (int i = 0; i < script.Count();) {
        step(script, i);
        ++i;
        meter.SetPosition(i);
    }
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
