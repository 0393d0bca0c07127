// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ToolStep.h"

#include "document/ScriptFile.h"

ToolStep RunToolStep(ScriptTool tool, ScriptText& script, ProgressMeter& meter,
                     const QString& header, bool wantKept, const WayBackRules& rules) {
    ToolStep step;
    // Shares the text of the runs; a tool gives new runs in their place.
    const ScriptText before = script;
    if (MakesWayBack(tool) && wantKept) {
        step.kept = ReverseKeptLines(script, rules);
        // Add Way Back puts the way back after the script's own lines.
        if (tool == ScriptTool::AddWayBack)
            for (KeptLine& kept : step.kept)
                kept.line += script.Count();
    }
    RunScriptTool(tool, script, meter, rules);
    CheckFileCapacity(header, script);
    step.changed = script != before;
    step.linesGone = before.Count() - script.Count();
    return step;
}
