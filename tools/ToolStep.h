// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"
#include "tools/ReverseScript.h"
#include "tools/ScriptTools.h"

#include <QString>
#include <vector>

// What one run of a Tools command gives the window and the command line alike.
struct ToolStep {
    bool changed = false;
    // For Reverse Script and Add Way Back, the lines the way back kept as they were, numbered in
    // the script the tool gave.
    std::vector<KeptLine> kept;
    // How many lines the script has fewer than before.
    int linesGone = 0;
};

// Runs the tool on the script with the meter, as Tools does in the window and --apply on the
// command line: the kept lines are found first where they are wanted, then the tool runs, and a
// result that a file with this header could not hold for opening fails with "Text exceeds memo
// capacity", the script left as the tool made it. The rules are the exit pairs and preparing lines
// the way back's tools go by.
ToolStep RunToolStep(ScriptTool tool, ScriptText& script, ProgressMeter& meter,
                     const QString& header, bool wantKept = true,
                     const WayBackRules& rules = WayBackRules::None());
