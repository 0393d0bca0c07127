// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <initializer_list>

// The contrast of two colours as WCAG measures it, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour a part t (0 to 1) of the way from one colour to another.
QColor Blend(const QColor& from, const QColor& to, double t);

// The colour itself when it reads (4.5:1, WCAG's measure for text) on every background; otherwise
// the nearest colour that does, taken toward white on dark backgrounds and toward black on light
// ones.
QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds,
                  double ratio = 4.5);
