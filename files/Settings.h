// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorState.h"

#include <QString>
#include <array>

class RegistryKey;

// The setting names, used by the code and the tests alike. Path and Reopen1 to Reopen5 are
// strings; StartUp is a 32-bit integer.
namespace SettingNames {
inline const QString Path = QStringLiteral("Path");
inline const QString StartUp = QStringLiteral("StartUp");
inline const std::array<QString, RecentFileList::SlotCount> Reopen = {
    QStringLiteral("Reopen1"), QStringLiteral("Reopen2"), QStringLiteral("Reopen3"),
    QStringLiteral("Reopen4"), QStringLiteral("Reopen5")};
} // namespace SettingNames

// Reads Path, StartUp and Reopen1 to Reopen5, in that order. A key that cannot be opened leaves
// everything as it was; a missing or non-integer StartUp is ignored; a value of the wrong type
// fails with "Invalid data type", and the values from it on keep what they had.
void ReadSettings(RegistryKey& key, EditorState& state);

// Writes them in the same order; false when the key cannot be opened. A value that cannot be
// written fails with "Failed to set data", the ones before it stored.
bool WriteSettings(RegistryKey& key, const EditorState& state);
