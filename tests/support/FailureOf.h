// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"

#include <QString>
#include <functional>

// The message of the Failure the action threw; empty when it threw none.
inline QString FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.Message();
    }
    return QString();
}
