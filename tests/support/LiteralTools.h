// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"
#include "tools/ScriptTools.h"

// Every tool step by step through the line operations, exactly as its algorithm is written: the
// reference the tools' faster forms are checked against.
void RunLiteralTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter);
