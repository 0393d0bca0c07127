// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "document/WayBackRules.h"
#include "tools/ProgressMeter.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The way back: every command of the grammar turned into its way back, then the lines in reverse
// order. With rules, a line of a two-way exit pair is turned into its way back too, and the lines
// that prepare a step ("open door") go with it: before its way back, their direction word turned
// round.
void ReverseScript(ScriptText& script, ProgressMeter& meter);
void ReverseScriptWith(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules);

// What the grammar turns a line of ASCII or UTF-8 bytes into, or none when no row matches it.
std::optional<std::string_view> SwappedBytes(std::string_view line);

// Why a line of the way back points the way it did: no row knows it, it is a one-way exit, or it
// prepares a step and was moved with it.
enum class KeptWhy : uint8_t { Kept, OneWay, MovedWithStep };

// A line Reverse Script keeps as it was: its number in the reversed script (from 1), its text.
struct KeptLine {
    int line;
    QString text;
    KeptWhy why = KeptWhy::Kept;
    bool operator==(const KeptLine&) const = default;
};

// The lines of the script that Reverse Script will keep: not empty, and matched by no row of the
// grammar nor by a two-way pair; in the order they will stand in the reversed script, with the
// preparing lines moved with their steps.
std::vector<KeptLine> ReverseKeptLines(const ScriptText& script,
                                       const WayBackRules& rules = WayBackRules::None());

// What the kept report adds to a line kept for a reason of the rules ("one-way"), or nothing.
QString KeptWhyText(KeptWhy why);
