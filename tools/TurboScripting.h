// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"

// Every N-th line, so long as each such line is a move line.
namespace TurboInterval {
inline constexpr int Fast = 4;
inline constexpr int RealyFast = 3;
inline constexpr int ExtremelyFast = 2;
} // namespace TurboInterval

// Turns the move line at every interval-th place into a put line. The counter is compared by
// equality, so the first such place that holds no move line ends the conversions.
void TurboScripting(ScriptText& script, ProgressMeter& meter, int interval);
