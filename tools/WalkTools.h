// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "document/WayBackRules.h"
#include "tools/ProgressMeter.h"

// Cuts the detours out of the walk: wherever it comes back to a room it stood in before, the steps
// between the two visits go, so that it visits no room twice and ends where it ended. A stretch
// that holds a line which is no step (a door opened, a look, a comment) stays whole, since the
// walk may be for it. Steps are read as the map reads them. With rules, a two-way exit pair's line
// leads somewhere the grid cannot place, from which only its way back returns: a pair walked
// there and back is a detour too. A one-way exit is a line that is no step, as nothing leads back.
void ShortenWalk(ScriptText& script, ProgressMeter& meter);
void ShortenWalkWith(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules);

// Puts the way back, as Reverse Script makes it, after the script: a walk there and back.
void AddWayBack(ScriptText& script, ProgressMeter& meter);
void AddWayBackWith(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules);
