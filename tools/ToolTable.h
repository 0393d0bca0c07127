// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "document/WayBackRules.h"
#include "tools/ProgressMeter.h"
#include "tools/ScriptTools.h"

#include <QString>
#include <span>
#include <vector>

// Where a tool's item stands: in the Tools menu itself or in one of its submenus.
enum class ToolMenu { Tools, Insert, Delete, Change, TurboScripting };
inline constexpr size_t ToolMenuCount = size_t(ToolMenu::TurboScripting) + 1;

// One tool: what runs, and every name the window and the command line know it by.
struct ToolRow {
    ScriptTool tool;
    const char* name; // --apply's
    // The menu item's object name, which tests and screen readers find it by.
    const char* item;
    ToolMenu menu;
    int place; // among the tools of its menu, from the top
    // Untranslated; the menu's translation context holds them.
    const char* caption;
    const char* statusTip;
    // The exit pairs and preparing lines are the way back's; the other tools pass them over.
    void (*run)(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules);
};

// Every tool, in the order of ScriptTool.
std::span<const ToolRow> ToolRows();
const ToolRow& RowOf(ScriptTool tool);
// The tools of the menu, in their places.
std::vector<const ToolRow*> ToolsIn(ToolMenu menu);

QString ToolCaption(const ToolRow& row);
QString ToolStatusTip(const ToolRow& row);
