// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"
#include "tools/ScriptTools.h"

// Runs one of the ten tools of the Insert, Delete and Change submenus over the whole script. An
// empty line is passed over by every prefix test.
void RunLineTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter);
