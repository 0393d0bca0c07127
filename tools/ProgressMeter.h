// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a tool sees of the progress window.
class ProgressMeter {
public:
    virtual ~ProgressMeter() = default;
    virtual void Reset() = 0;
    virtual void Show() = 0;
    virtual void SetMaximum(int maximum) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void Close() = 0;
};
