// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Channel(int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

double LeastContrast(const QColor& colour, std::initializer_list<QColor> backgrounds) {
    double least = 21;
    for (const QColor& background : backgrounds)
        least = std::min(least, ContrastRatio(colour, background));
    return least;
}

} // namespace

QColor Blend(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio) {
    double luminance = 0;
    for (const QColor& background : backgrounds)
        luminance = std::max(luminance, Luminance(background));
    // Toward white when every background is darker than the middle grey, as a dark style is.
    const QColor target = luminance < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    constexpr int Steps = 50;
    for (int k = 0; k <= Steps; ++k) {
        const QColor tried = Blend(colour, target, double(k) / Steps);
        if (LeastContrast(tried, backgrounds) >= ratio)
            return tried;
    }
    return target;
}
