// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

// The way back: every command of the grammar turned into its way back, then the lines in reverse
// order.
void ReverseScript(ScriptText& script, ProgressMeter& meter);

// What the grammar turns a line of ASCII or UTF-8 bytes into, or none when no row matches it.
std::optional<std::string_view> SwappedBytes(std::string_view line);

// A line Reverse Script keeps as it was: its number in the reversed script (from 1), its text.
struct KeptLine {
    int line;
    QString text;
    bool operator==(const KeptLine&) const = default;
};

// The lines of the script that Reverse Script will keep: not empty, and matched by no row of the
// grammar; in the order they will stand in the reversed script.
std::vector<KeptLine> ReverseKeptLines(const ScriptText& script);
