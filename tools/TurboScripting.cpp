// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TurboScripting.h"

#include "tools/LineTool.h"

void TurboScripting(ScriptText& script, ProgressMeter& meter, int interval) {
    int j = 1;
    RunPutTool(script, meter, script.Count(),
               [&j, interval](QStringView line, int) -> std::optional<Rewrite> {
                   std::optional<Rewrite> rewrite;
                   if (line.startsWith(QLatin1Char('m')) && j == interval) {
                       rewrite = Rewrite{u"put ", 5};
                       j = 0;
                   }
                   ++j;
                   return rewrite;
               });
}
