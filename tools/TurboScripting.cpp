#include "tools/TurboScripting.h"

#include "tools/LineTool.h"

void TurboScripting(ScriptText& script, ProgressMeter& meter, int interval) {
    int j = 1;
    RunLineTool(script, meter, script.Count(), [&j, interval](ScriptText& s, int i) {
        const QString line = s.Line(i);
        if (line.startsWith(QLatin1Char('m')) && j == interval) {
            s.Put(i, WithoutFirstCharacters(line, 5));
            s.Put(i, QStringLiteral("put ") + s.Line(i));
            j = 0;
        }
        ++j;
    });
}
