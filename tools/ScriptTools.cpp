// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ScriptTools.h"

#include "tools/LineTools.h"
#include "tools/ReverseScript.h"
#include "tools/TurboScripting.h"
#include "tools/WalkTools.h"

#include <array>

namespace {

struct ToolRow {
    ScriptTool tool;
    const char* name;
    void (*run)(ScriptText& script, ProgressMeter& meter);
};

template <ScriptTool id> void Line(ScriptText& script, ProgressMeter& meter) {
    RunLineTool(id, script, meter);
}

template <int interval> void Turbo(ScriptText& script, ProgressMeter& meter) {
    TurboScripting(script, meter, interval);
}

const std::array<ToolRow, 16> Rows = {{
    {ScriptTool::Reverse, "reverse", ReverseScript},
    {ScriptTool::InsertPut, "insert-put", Line<ScriptTool::InsertPut>},
    {ScriptTool::InsertMove, "insert-move", Line<ScriptTool::InsertMove>},
    {ScriptTool::InsertMoveSneak, "insert-move-sneak", Line<ScriptTool::InsertMoveSneak>},
    {ScriptTool::DeletePut, "delete-put", Line<ScriptTool::DeletePut>},
    {ScriptTool::DeleteMove, "delete-move", Line<ScriptTool::DeleteMove>},
    {ScriptTool::DeleteSneak, "delete-sneak", Line<ScriptTool::DeleteSneak>},
    {ScriptTool::DeleteMoveSneak, "delete-move-sneak", Line<ScriptTool::DeleteMoveSneak>},
    {ScriptTool::DeleteDoubleSpacing, "delete-double-spacing",
     Line<ScriptTool::DeleteDoubleSpacing>},
    {ScriptTool::PutToMove, "put-to-move", Line<ScriptTool::PutToMove>},
    {ScriptTool::MoveToPut, "move-to-put", Line<ScriptTool::MoveToPut>},
    {ScriptTool::Fast, "fast", Turbo<TurboInterval::Fast>},
    {ScriptTool::RealyFast, "realy-fast", Turbo<TurboInterval::RealyFast>},
    {ScriptTool::ExtremelyFast, "extremely-fast", Turbo<TurboInterval::ExtremelyFast>},
    {ScriptTool::ShortenWalk, "shorten", ShortenWalk},
    {ScriptTool::AddWayBack, "add-way-back", AddWayBack},
}};

const ToolRow& RowOf(ScriptTool tool) { return Rows[size_t(tool)]; }

} // namespace

void RunScriptTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter) {
    RowOf(tool).run(script, meter);
}

bool MakesWayBack(ScriptTool tool) {
    return tool == ScriptTool::Reverse || tool == ScriptTool::AddWayBack;
}

QString ToolName(ScriptTool tool) { return QString::fromLatin1(RowOf(tool).name); }

std::optional<ScriptTool> ToolNamed(const QString& name) {
    for (const ToolRow& row : Rows)
        if (name == QLatin1String(row.name))
            return row.tool;
    return std::nullopt;
}

QStringList ToolNames() {
    QStringList names;
    for (const ToolRow& row : Rows)
        names << QString::fromLatin1(row.name);
    return names;
}
