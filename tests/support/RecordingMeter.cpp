// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingMeter.h"

void RecordingMeter::Reset() {
    calls << QStringLiteral("reset");
    gauge.SetPosition(0);
}

void RecordingMeter::Show() { calls << QStringLiteral("show"); }

void RecordingMeter::SetMaximum(int maximum) {
    calls << QStringLiteral("max %1").arg(maximum);
    gauge.SetMaximum(maximum);
}

void RecordingMeter::SetPosition(int position) {
    calls << QStringLiteral("pos %1").arg(position);
    gauge.SetPosition(position);
}

void RecordingMeter::Close() { calls << QStringLiteral("close"); }
