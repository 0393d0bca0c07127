// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/GaugeValues.h"
#include "tools/ProgressMeter.h"

#include <QStringList>

// Records every call a tool makes on the meter, as "reset", "show", "max 4", "pos 1", "close".
class RecordingMeter : public ProgressMeter {
public:
    void Reset() override;
    void Show() override;
    void SetMaximum(int maximum) override;
    void SetPosition(int position) override;
    void Close() override;

    QStringList calls;
    GaugeValues gauge;
};
