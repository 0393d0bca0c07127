// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/WayBackRules.h"

#include "document/CommandLookup.h"

#include <array>
#include <utility>

namespace {

// Each direction word beside its opposite, short and long.
constexpr std::array<std::pair<QStringView, QStringView>, 14> Opposites{{
    {u"n", u"s"},
    {u"e", u"w"},
    {u"ne", u"sw"},
    {u"nw", u"se"},
    {u"u", u"d"},
    {u"up", u"down"},
    {u"north", u"south"},
    {u"east", u"west"},
    {u"northeast", u"southwest"},
    {u"northwest", u"southeast"},
    {u"north-east", u"south-west"},
    {u"north-west", u"south-east"},
    {u"in", u"out"},
    {u"upstairs", u"downstairs"},
}};

std::optional<QStringView> OppositeOfLower(QStringView word) {
    for (const auto& [one, other] : Opposites) {
        if (word == one)
            return other;
        if (word == other)
            return one;
    }
    return std::nullopt;
}

bool IsCompassLine(QStringView line) { return FindCommand(line.utf16(), line.size()) != nullptr; }

} // namespace

WayBackRules::WayBackRules(std::vector<ExitPair> pairs, QStringList prepares)
    : pairs_(std::move(pairs)), prepares_(std::move(prepares)) {
    const auto take = [this](const QString& line, PairedAs as, const QString& back) {
        if (line.isEmpty() || IsCompassLine(line) || lines_.contains(line))
            return;
        int index = -1;
        if (as == PairedAs::TwoWay) {
            index = int(backs_.size());
            backs_ << back;
            utf8Backs_.push_back(back.toUtf8());
        }
        lines_.insert(line, {as, index});
        utf8_.insert(line.toUtf8(), {as, index});
    };
    for (const ExitPair& pair : pairs_) {
        if (pair.line.isEmpty() || IsCompassLine(pair.line))
            continue;
        // A pair whose way back is a compass row, or is taken, would turn round one way only.
        const bool twoWay = pair.TwoWay() && !IsCompassLine(pair.back) &&
                            !lines_.contains(pair.back) && pair.back != pair.line;
        if (pair.TwoWay() && !twoWay)
            continue;
        if (twoWay && lines_.contains(pair.line))
            continue;
        take(pair.line, twoWay ? PairedAs::TwoWay : PairedAs::OneWay, pair.back);
        if (twoWay)
            take(pair.back, PairedAs::TwoWay, pair.line);
    }
}

const WayBackRules& WayBackRules::None() {
    static const WayBackRules none;
    return none;
}

PairedAs WayBackRules::PairOf(QStringView line) const {
    if (lines_.isEmpty())
        return PairedAs::None;
    const auto found = lines_.constFind(line.toString());
    return found == lines_.cend() ? PairedAs::None : found->as;
}

PairedAs WayBackRules::PairOfUtf8(QByteArrayView line) const {
    if (utf8_.isEmpty())
        return PairedAs::None;
    const auto found = utf8_.constFind(line.toByteArray());
    return found == utf8_.cend() ? PairedAs::None : found->as;
}

const QString* WayBackRules::BackOf(QStringView line) const {
    if (lines_.isEmpty())
        return nullptr;
    const auto found = lines_.constFind(line.toString());
    if (found == lines_.cend() || found->back < 0)
        return nullptr;
    return &backs_[found->back];
}

const QByteArray* WayBackRules::BackOfUtf8(QByteArrayView line) const {
    if (utf8_.isEmpty())
        return nullptr;
    const auto found = utf8_.constFind(line.toByteArray());
    if (found == utf8_.cend() || found->back < 0)
        return nullptr;
    return &utf8Backs_[size_t(found->back)];
}

std::optional<QString> WayBackRules::Prepared(QStringView line) const {
    if (line.isEmpty())
        return std::nullopt;
    for (const QString& rule : prepares_) {
        const qsizetype slot = rule.indexOf(DirectionSlot);
        if (slot < 0) {
            if (line == rule)
                return rule;
            continue;
        }
        const QStringView before = QStringView(rule).left(slot);
        const QStringView after = QStringView(rule).mid(slot + DirectionSlot.size());
        if (line.size() <= before.size() + after.size() || !line.startsWith(before) ||
            !line.endsWith(after))
            continue;
        const QStringView word =
            line.mid(before.size(), line.size() - before.size() - after.size());
        if (const std::optional<QString> turned = OppositeDirection(word))
            return before.toString() + *turned + after.toString();
    }
    return std::nullopt;
}

std::optional<QString> OppositeDirection(QStringView word) {
    if (word.isEmpty())
        return std::nullopt;
    const QString lower = word.toString().toLower();
    const std::optional<QStringView> opposite = OppositeOfLower(lower);
    if (!opposite)
        return std::nullopt;
    QString turned = opposite->toString();
    if (word == lower)
        return turned;
    if (word == word.toString().toUpper())
        return turned.toUpper();
    if (word.front().isUpper() && word.mid(1) == QStringView(lower).mid(1)) {
        turned[0] = turned[0].toUpper();
        return turned;
    }
    return std::nullopt; // a mixed case such as "nOrth" is no direction word of a script
}

std::optional<ExitPair> PairOfStoredRow(const QString& value) {
    const QStringList parts = value.split(QLatin1Char('\t'));
    if (parts.size() > 2 || parts.front().isEmpty())
        return std::nullopt;
    if (parts.size() == 2 && parts[1].isEmpty())
        return std::nullopt;
    return ExitPair{parts.front(), parts.value(1)};
}

QString StoredRowOf(const ExitPair& pair) {
    return pair.TwoWay() ? pair.line + QLatin1Char('\t') + pair.back : pair.line;
}
