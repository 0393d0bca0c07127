// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"

#include "platform/Failure.h"
#include "platform/RegistryKey.h"

void ReadSettings(RegistryKey& key, EditorState& state) {
    if (!key.Open()) {
        if (!key.Problem().isEmpty())
            throw Failure(key.Problem());
        return;
    }
    state.LastFolder = key.ReadString(SettingNames::Path);
    try {
        state.StartUpMode = key.ReadInteger(SettingNames::StartUp);
    } catch (const Failure&) {
        // A missing or mistyped start-up mode leaves the default.
    }
    for (int slot = 0; slot < RecentFileList::SlotCount; ++slot)
        state.RecentFiles.paths[size_t(slot)] = key.ReadString(SettingNames::Reopen[size_t(slot)]);
    key.Close();
}

bool WriteSettings(RegistryKey& key, const EditorState& state) {
    if (!key.Open())
        return false;
    key.WriteString(SettingNames::Path, state.LastFolder);
    key.WriteInteger(SettingNames::StartUp, state.StartUpMode);
    for (int slot = 0; slot < RecentFileList::SlotCount; ++slot)
        key.WriteString(SettingNames::Reopen[size_t(slot)], state.RecentFiles.paths[size_t(slot)]);
    key.Close();
    return true;
}
