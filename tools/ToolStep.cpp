// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ToolStep.h"

#include "document/ScriptFile.h"

ToolStep RunToolStep(ScriptTool tool, ScriptText& script, ProgressMeter& meter,
                     const QString& header, bool wantKept) {
    ToolStep step;
    // Shares the text of the runs; a tool gives new runs in their place.
    const ScriptText before = script;
    if (tool == ScriptTool::Reverse && wantKept)
        step.kept = ReverseKeptLines(script);
    RunScriptTool(tool, script, meter);
    CheckFileCapacity(header, script);
    step.changed = script != before;
    return step;
}
