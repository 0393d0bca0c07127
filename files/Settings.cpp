// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"

#include <QScopeGuard>

void ReadSettings(RegistryKey& key, SettingValues& settings, EditorState& state) {
    const auto give = qScopeGuard([&] {
        state.LastFolder = settings.Text(Setting::Path);
        state.RecentFiles = settings.RecentFiles();
    });
    settings.Read(key);
}

void WriteSettings(RegistryKey& key, SettingValues& settings, const EditorState& state) {
    if (state.LastFolder != settings.Text(Setting::Path))
        settings.Set(Setting::Path, state.LastFolder);
    settings.SetRecentFiles(state.RecentFiles);
    settings.Write(key);
}

void SetLastFolder(EditorState& state, const QString& folder) { state.LastFolder = folder; }
