// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorState.h"
#include "files/SettingValues.h"

class RegistryKey;

// The file commands keep the folder last used and the recent files in the editor's state; these
// hand them between it and the settings' Path and Reopen values.

// Reads the settings as SettingValues::Read does, and gives the state the folder and the recent
// files read, also when a value after them stopped the reading.
void ReadSettings(RegistryKey& key, SettingValues& settings, EditorState& state);

// Takes the state's recent files, and its folder where the file commands changed it (so that a
// folder that could not be read stays as stored until they do), and writes the settings as
// SettingValues::Write does.
void WriteSettings(RegistryKey& key, SettingValues& settings, const EditorState& state);

// The folder the file commands went to.
void SetLastFolder(EditorState& state, const QString& folder);
