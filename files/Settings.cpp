// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"

#include "platform/Failure.h"
#include "platform/RegistryKey.h"

#include <algorithm>
#include <optional>

namespace {

// The names in the order they are read and written.
QStringList ReadingOrder() {
    QStringList names{SettingNames::Path, SettingNames::StartUp};
    for (const QString& name : SettingNames::Reopen)
        names << name;
    return names;
}

void MarkUnread(EditorState& state, const QString& name) {
    if (!state.UnreadSettings.contains(name))
        state.UnreadSettings << name;
}

using SlotValues = std::array<std::optional<QString>, RecentFileList::SlotCount>;

// What the store holds in each slot now: nothing for a value that cannot be read.
SlotValues StoredSlots(const RegistryKey& key) {
    SlotValues stored;
    for (size_t slot = 0; slot < stored.size(); ++slot) {
        try {
            stored[slot] = key.ReadString(SettingNames::Reopen[slot]);
        } catch (const Failure&) {
            // A value of another type is no path to merge; it was said at start if it was there.
        }
    }
    return stored;
}

// What to write in each slot: without a file recorded in this run, what the store holds now, so
// that another copy's files and a value that cannot be read stay; otherwise the files of this run,
// then the store's.
SlotValues MergedSlots(const RegistryKey& key, const RecentFileList& recent) {
    const SlotValues stored = StoredSlots(key);
    if (recent.recorded == 0)
        return stored;
    QStringList merged;
    for (int k = 0; k < recent.recorded; ++k)
        merged << recent.paths[size_t(k)];
    for (const std::optional<QString>& path : stored)
        if (path && !path->isEmpty() && !merged.contains(*path))
            merged << *path;
    SlotValues written;
    for (size_t slot = 0; slot < written.size(); ++slot)
        written[slot] = merged.value(qsizetype(slot));
    return written;
}

} // namespace

void ReadSettings(RegistryKey& key, EditorState& state) {
    if (!key.Open())
        throw Failure(key.Problem());
    const QStringList order = ReadingOrder();
    qsizetype read = 0;
    try {
        state.LastFolder = key.ReadString(SettingNames::Path);
        ++read;
        try {
            state.StartUpMode = key.ReadInteger(SettingNames::StartUp);
        } catch (const Failure&) {
            // A missing or mistyped start-up mode leaves the default; a mistyped one stays.
            if (key.Has(SettingNames::StartUp))
                MarkUnread(state, SettingNames::StartUp);
        }
        ++read;
        for (size_t slot = 0; slot < SettingNames::Reopen.size(); ++slot, ++read)
            state.RecentFiles.paths[slot] = key.ReadString(SettingNames::Reopen[slot]);
    } catch (const Failure&) {
        for (qsizetype k = read; k < order.size(); ++k)
            MarkUnread(state, order[k]);
        key.Close();
        throw;
    }
    key.Close();
}

void WriteSettings(RegistryKey& key, const EditorState& state) {
    if (!key.Open())
        throw Failure(key.Problem());
    const auto keep = [&state](const QString& name) { return state.UnreadSettings.contains(name); };
    if (!keep(SettingNames::Path))
        key.WriteString(SettingNames::Path, state.LastFolder);
    if (!keep(SettingNames::StartUp))
        key.WriteInteger(SettingNames::StartUp, state.StartUpMode);
    const SlotValues written = MergedSlots(key, state.RecentFiles);
    for (size_t slot = 0; slot < written.size(); ++slot)
        if (written[slot])
            key.WriteString(SettingNames::Reopen[slot], *written[slot]);
    key.Close();
}

void SetLastFolder(EditorState& state, const QString& folder) {
    state.LastFolder = folder;
    state.UnreadSettings.removeAll(SettingNames::Path);
}

void SetStartUpMode(EditorState& state, qint32 mode) {
    state.StartUpMode = mode;
    state.UnreadSettings.removeAll(SettingNames::StartUp);
}
