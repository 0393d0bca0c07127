// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The gauge's maximum and position with their rules, shared by the meter window and the tests.
class GaugeValues {
public:
    int Maximum() const { return maximum_; }
    int Position() const { return position_; }
    int Percent() const { return PercentOf(position_, maximum_); }

    // Each returns whether the gauge must repaint: the maximum changed, or the percentage shown.
    bool SetMaximum(int maximum);
    bool SetPosition(int position);

    // position × 100 / maximum, truncated toward zero; 0 when the maximum is 0.
    static int PercentOf(int position, int maximum);

private:
    int maximum_ = 100;
    int position_ = 0;
};
