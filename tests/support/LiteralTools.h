// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "document/WayBackRules.h"
#include "tools/ProgressMeter.h"
#include "tools/ScriptTools.h"

// Every tool step by step through the line operations, exactly as its algorithm is written: the
// reference the tools' faster forms are checked against.
void RunLiteralTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter);

// Reverse Script with exit pairs and preparing lines, line operation by line operation: each line
// turned where a row or a two-way pair knows it, each step with the lines that prepare it put in
// the opposite order (the step first, each preparing line turned), then the lines reversed.
void RunLiteralReverse(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules);
