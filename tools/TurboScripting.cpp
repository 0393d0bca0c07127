#include "tools/TurboScripting.h"

#include "tools/LineTool.h"

void TurboScripting(ScriptText& script, ProgressMeter& meter, int interval) {
    int j = 1;
    RunPutTool(script, meter, script.Count(), [&j, interval](QString& line, int) {
        bool converted = false;
        if (line.startsWith(QLatin1Char('m')) && j == interval) {
            line = QStringLiteral("put ") + WithoutFirstCharacters(line, 5);
            converted = true;
            j = 0;
        }
        ++j;
        return converted;
    });
}
