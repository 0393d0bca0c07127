// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ScriptTools.h"

#include "tools/ToolTable.h"

void RunScriptTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter,
                   const WayBackRules& rules) {
    RowOf(tool).run(script, meter, rules);
}

bool MakesWayBack(ScriptTool tool) {
    return tool == ScriptTool::Reverse || tool == ScriptTool::AddWayBack;
}

bool UsesRules(ScriptTool tool) { return MakesWayBack(tool) || tool == ScriptTool::ShortenWalk; }

QString ToolName(ScriptTool tool) { return QString::fromLatin1(RowOf(tool).name); }

std::optional<ScriptTool> ToolNamed(const QString& name) {
    for (const ToolRow& row : ToolRows())
        if (name == QLatin1String(row.name))
            return row.tool;
    return std::nullopt;
}

QStringList ToolNames() {
    QStringList names;
    for (const ToolRow& row : ToolRows())
        names << QString::fromLatin1(row.name);
    return names;
}
