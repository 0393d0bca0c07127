// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Failure.h"

Failure::Failure(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
