// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Settings.h"

#include "platform/Failure.h"
#include "platform/RegistryKey.h"

#include <algorithm>
#include <optional>

namespace {

// The names in the order they are read and written.
QStringList ReadingOrder() {
    QStringList names{SettingNames::Path,          SettingNames::StartUp,
                      SettingNames::LineNumbers,   SettingNames::ShowCommands,
                      SettingNames::ShowSpaces,    SettingNames::Map,
                      SettingNames::HighlightLine, SettingNames::MapWidth,
                      SettingNames::Zoom,          SettingNames::Font};
    for (const QString& name : SettingNames::Reopen)
        names << name;
    return names;
}

void MarkUnread(EditorState& state, const QString& name) {
    if (!state.UnreadSettings.contains(name))
        state.UnreadSettings << name;
}

// The View items, by name, with the state that holds each.
std::array<std::pair<const QString*, bool EditorState::*>, 5> ViewItems() {
    return {{{&SettingNames::LineNumbers, &EditorState::LineNumbers},
             {&SettingNames::ShowCommands, &EditorState::ShowCommands},
             {&SettingNames::ShowSpaces, &EditorState::ShowSpaces},
             {&SettingNames::Map, &EditorState::ShowMap},
             {&SettingNames::HighlightLine, &EditorState::HighlightLine}}};
}

// An integer setting read as StartUp is: a missing one leaves the default, one of another type
// too, and stays as stored.
template <typename Take>
void ReadInteger(const RegistryKey& key, EditorState& state, const QString& name, Take take) {
    try {
        take(key.ReadInteger(name));
    } catch (const Failure&) {
        if (key.Has(name))
            MarkUnread(state, name);
    }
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
        ReadInteger(key, state, SettingNames::StartUp,
                    [&state](qint32 mode) { state.StartUpMode = mode; });
        ++read;
        for (const auto& view : ViewItems()) {
            const auto item = view.second;
            ReadInteger(key, state, *view.first,
                        [&state, item](qint32 on) { state.*item = on != 0; });
            ++read;
        }
        ReadInteger(key, state, SettingNames::MapWidth,
                    [&state](qint32 width) { state.MapWidth = std::max(0, width); });
        ++read;
        ReadInteger(key, state, SettingNames::Zoom, [&state](qint32 zoom) { state.Zoom = zoom; });
        ++read;
        try {
            state.Font = key.ReadString(SettingNames::Font);
        } catch (const Failure&) {
            // A font of another type is no font: the design font, and the value stays as stored.
            if (key.Has(SettingNames::Font))
                MarkUnread(state, SettingNames::Font);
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
    // One rewrite of the store for them all, however many there are.
    key.BeginWrites();
    if (!keep(SettingNames::Path))
        key.WriteString(SettingNames::Path, state.LastFolder);
    if (!keep(SettingNames::StartUp))
        key.WriteInteger(SettingNames::StartUp, state.StartUpMode);
    for (const auto& [name, item] : ViewItems())
        if (!keep(*name))
            key.WriteInteger(*name, state.*item ? 1 : 0);
    if (!keep(SettingNames::MapWidth))
        key.WriteInteger(SettingNames::MapWidth, state.MapWidth);
    if (!keep(SettingNames::Zoom))
        key.WriteInteger(SettingNames::Zoom, state.Zoom);
    if (!keep(SettingNames::Font))
        key.WriteString(SettingNames::Font, state.Font);
    const SlotValues written = MergedSlots(key, state.RecentFiles);
    for (size_t slot = 0; slot < written.size(); ++slot)
        if (written[slot])
            key.WriteString(SettingNames::Reopen[slot], *written[slot]);
    key.EndWrites();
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

void SetMapWidth(EditorState& state, qint32 width) {
    state.MapWidth = width;
    state.UnreadSettings.removeAll(SettingNames::MapWidth);
}

void SetZoom(EditorState& state, qint32 zoom) {
    state.Zoom = zoom;
    state.UnreadSettings.removeAll(SettingNames::Zoom);
}

void SetFont(EditorState& state, const QString& font) {
    state.Font = font;
    state.UnreadSettings.removeAll(SettingNames::Font);
}

void SetViewItem(EditorState& state, const QString& name, bool checked) {
    for (const auto& [itemName, item] : ViewItems())
        if (*itemName == name)
            state.*item = checked;
    state.UnreadSettings.removeAll(name);
}
