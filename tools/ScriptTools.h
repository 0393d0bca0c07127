// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "document/WayBackRules.h"
#include "tools/ProgressMeter.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

// Every command of the Tools menu, by one table (tools/ToolTable) that the window and the command
// line share, so the two cannot differ.
enum class ScriptTool {
    Reverse,
    InsertPut,
    InsertMove,
    InsertMoveSneak,
    DeletePut,
    DeleteMove,
    DeleteSneak,
    DeleteMoveSneak,
    DeleteDoubleSpacing,
    PutToMove,
    MoveToPut,
    Fast,
    RealyFast,
    ExtremelyFast,
    ShortenWalk,
    AddWayBack,
};
// AddWayBack is the last tool.
inline constexpr size_t ScriptToolCount = size_t(ScriptTool::AddWayBack) + 1;

// The way back's tools (Reverse Script, Shorten Walk, Add Way Back) take the rules.
void RunScriptTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter,
                   const WayBackRules& rules = WayBackRules::None());

// Whether the tool's result holds a way back whose kept lines are told: Reverse Script's and
// Add Way Back's.
bool MakesWayBack(ScriptTool tool);
// Whether the tool goes by the exit pairs and the lines that prepare a step: the way back's tools
// and Shorten Walk.
bool UsesRules(ScriptTool tool);

// The command line's name of each tool ("reverse", "insert-put", ... "add-way-back").
QString ToolName(ScriptTool tool);
std::optional<ScriptTool> ToolNamed(const QString& name);
QStringList ToolNames();

// A meter that shows nothing, for tools run without a window.
class SilentMeter : public ProgressMeter {
public:
    void Reset() override {}
    void Show() override {}
    void SetMaximum(int) override {}
    void SetPosition(int) override {}
    void Close() override {}
};
