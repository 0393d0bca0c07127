#include "tools/LineTool.h"

MeterSession::MeterSession(ProgressMeter& meter, int maximum) : meter_(meter) {
    meter_.Reset();
    meter_.Show();
    meter_.SetMaximum(maximum);
}

MeterSession::~MeterSession() { meter_.Close(); }

void RunLineTool(ScriptText& script, ProgressMeter& meter, int maximum, const LineStep& step) {
    MeterSession session(meter, maximum);
    for (int i = 0; i < script.Count();) {
        step(script, i);
        ++i;
        meter.SetPosition(i);
    }
}
