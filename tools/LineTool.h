#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"

#include <functional>

// One step of a tool, applied to line i.
using LineStep = std::function<void(ScriptText&, int i)>;

// The frame every tool shares: reset and show the meter, set its maximum, walk the lines with the
// count read afresh before every step and the position set after it, then close the meter, also
// when a step fails.
void RunLineTool(ScriptText& script, ProgressMeter& meter, int maximum, const LineStep& step);

// Resets and shows the meter and sets its maximum; closes it when it goes out of scope, whatever
// ended the tool.
class MeterSession {
public:
    MeterSession(ProgressMeter& meter, int maximum);
    ~MeterSession();
    MeterSession(const MeterSession&) = delete;
    MeterSession& operator=(const MeterSession&) = delete;

private:
    ProgressMeter& meter_;
};
