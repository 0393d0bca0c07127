// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class SettingValues;

// The world map a script was last checked against, and the room it starts in, kept in the settings
// store for as many scripts as the recent files list, the newest first.
struct WorldChoice {
    QString script;
    QString map;
    int room = 0;
    bool operator==(const WorldChoice&) const = default;
};

// The choice kept for the script (compared exactly), or none.
std::optional<WorldChoice> WorldChoiceFor(const SettingValues& settings, const QString& script);
// Kept first, in place of any kept for the same script; the oldest beyond the count is dropped.
void KeepWorldChoice(SettingValues& settings, const WorldChoice& choice);
// The script is checked against no map any more.
void ForgetWorldChoice(SettingValues& settings, const QString& script);
