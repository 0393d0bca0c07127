// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/GaugeValues.h"

#include <QtGlobal>
#include <algorithm>

bool GaugeValues::SetMaximum(int maximum) {
    maximum = std::max(maximum, 0);
    if (maximum == maximum_)
        return false;
    maximum_ = maximum;
    position_ = std::min(position_, maximum_);
    return true;
}

bool GaugeValues::SetPosition(int position) {
    const int before = Percent();
    position_ = std::clamp(position, 0, maximum_);
    return Percent() != before;
}

int GaugeValues::PercentOf(int position, int maximum) {
    if (maximum == 0)
        return 0;
    return int(qint64(position) * 100 / maximum);
}
