#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"

#include <QString>

struct DirectionPair {
    const char* line;
    const char* replacement;
};

// The twelve "move" rows, compared in order, then the ten "move sneak" rows.
extern const DirectionPair MoveSwaps[12];
extern const DirectionPair SneakSwaps[10];

// The way back: every known direction turned into its opposite, then the lines in reverse order.
void ReverseScript(ScriptText& script, ProgressMeter& meter);
