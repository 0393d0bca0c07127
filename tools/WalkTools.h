// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"

// Cuts the detours out of the walk: wherever it comes back to a room it stood in before, the steps
// between the two visits go, so that it visits no room twice and ends where it ended. A stretch
// that holds a line which is no step (a door opened, a look, a comment) stays whole, since the
// walk may be for it. Steps are read as the map reads them.
void ShortenWalk(ScriptText& script, ProgressMeter& meter);

// Puts the way back, as Reverse Script makes it, after the script: a walk there and back.
void AddWayBack(ScriptText& script, ProgressMeter& meter);
