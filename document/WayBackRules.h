// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// What the way back knows beyond the compass: the user's exit pairs ("climb tree" and "climb
// down") and the lines that prepare the next step ("open door", "open (dir) door"). The compass
// rows of the grammar are fixed and come first, so a pair that names one of them is passed over,
// and where two pairs name one line the first holds.

// A pair: two-way when it has a way back (each side is the other's), one-way when it has none.
struct ExitPair {
    QString line;
    QString back; // empty for a one-way pair
    bool TwoWay() const { return !back.isEmpty(); }
    bool operator==(const ExitPair&) const = default;
};

// What the table makes of a line.
enum class PairedAs : signed char { None, TwoWay, OneWay };

class WayBackRules {
public:
    WayBackRules() = default;
    WayBackRules(std::vector<ExitPair> pairs, QStringList prepares);

    // The rules of a run that has none: every tool as it is without them.
    static const WayBackRules& None();

    // Whether there is no pair and no rule, so that the tools may take their own fast ways.
    bool Empty() const { return pairs_.empty() && prepares_.isEmpty(); }
    const std::vector<ExitPair>& Pairs() const { return pairs_; }
    const QStringList& Prepares() const { return prepares_; }

    // How the line stands in the table, and its way back when it has one; for lines as text and
    // as UTF-8.
    PairedAs PairOf(QStringView line) const;
    PairedAs PairOfUtf8(QByteArrayView line) const;
    // The way back of a two-way line, or null.
    const QString* BackOf(QStringView line) const;
    const QByteArray* BackOfUtf8(QByteArrayView line) const;

    // Whether the line prepares the step after it, and what it is on the way back: the same, or
    // with the direction word a rule's "(dir)" stands for turned round.
    std::optional<QString> Prepared(QStringView line) const;

    bool operator==(const WayBackRules& other) const {
        return pairs_ == other.pairs_ && prepares_ == other.prepares_;
    }

private:
    struct Entry {
        PairedAs as;
        int back; // the index of the way back in backs_, or -1
    };
    std::vector<ExitPair> pairs_;
    QStringList prepares_;
    QHash<QString, Entry> lines_;
    QHash<QByteArray, Entry> utf8_;
    QStringList backs_;
    std::vector<QByteArray> utf8Backs_;
};

// The word that stands for a direction in a rule: "open (dir) door" prepares "open west door".
inline constexpr QStringView DirectionSlot = u"(dir)";

// A direction word turned round, in the form it was given ("w" to "e", "West" to "East"), or
// none when the word is no direction.
std::optional<QString> OppositeDirection(QStringView word);

// A pair as the settings store keeps it, one value a row: the line, then a tab and its way back
// for a two-way pair. None when the value holds no pair (empty, or more than one tab).
std::optional<ExitPair> PairOfStoredRow(const QString& value);
QString StoredRowOf(const ExitPair& pair);
