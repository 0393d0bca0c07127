// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/SpeedwalkDialects.h"

#include <QString>
#include <QStringList>
#include <vector>

// Speedwalks read into script lines and script lines written as speedwalks.

// A line and its way back, as a speedwalk gives it: MUSHclient's "(in/out)", a door's action.
struct WayBackPair {
    QString forward;
    QString back;
    bool operator==(const WayBackPair&) const = default;
};

struct SpeedwalkLines {
    QStringList lines;              // one a step: "move n", a command of the user's own
    std::vector<WayBackPair> pairs; // each once, in the order first met
};

// Reads the speedwalk by its dialect's rules. A string that holds no step, or anything the
// dialect does not read (a count it forbids, an unknown letter, an open bracket), fails with the
// column where it goes wrong and the reason.
SpeedwalkLines ReadSpeedwalk(SpeedwalkDialect dialect, const QString& speedwalk);

struct WrittenSpeedwalk {
    QString text;
    std::vector<int> unheld; // the lines the dialect cannot hold, numbered from 0, left out
};

// Writes the lines as a speedwalk, repeats joined into counts; a line that is one of `pairs`
// (either way) carries its way back where the dialect can hold it.
WrittenSpeedwalk WriteSpeedwalk(SpeedwalkDialect dialect, const QStringList& lines,
                                const std::vector<WayBackPair>& pairs = {});

// A speedwalk file's text: UTF-8, or Latin-1 when it is none, as a script is read.
QString SpeedwalkFromBytes(const QByteArray& bytes);

// The most steps a speedwalk may walk: counts beyond it would make a script no box opens.
inline constexpr qsizetype MostSpeedwalkSteps = 1000000;
