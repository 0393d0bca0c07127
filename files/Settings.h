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
// The View menu's check items, 32-bit integers: 1 checked, 0 not.
inline const QString LineNumbers = QStringLiteral("LineNumbers");
inline const QString ShowCommands = QStringLiteral("ShowCommands");
inline const QString ShowSpaces = QStringLiteral("ShowSpaces");
inline const QString Map = QStringLiteral("Map");
inline const QString HighlightLine = QStringLiteral("HighlightLine");
// The map pane's width in pixels, a 32-bit integer; 0 until the pane is first sized by hand.
inline const QString MapWidth = QStringLiteral("MapWidth");
// The boxes' zoom in points added to their font's size, a 32-bit integer; and their font as
// QFont::toString() gives it, a string, empty for the design font.
inline const QString Zoom = QStringLiteral("Zoom");
inline const QString Font = QStringLiteral("Font");
inline const std::array<QString, RecentFileList::SlotCount> Reopen = {
    QStringLiteral("Reopen1"), QStringLiteral("Reopen2"), QStringLiteral("Reopen3"),
    QStringLiteral("Reopen4"), QStringLiteral("Reopen5")};
} // namespace SettingNames

// Reads Path, StartUp, LineNumbers, ShowCommands, ShowSpaces, Map, HighlightLine, MapWidth, Zoom,
// Font and Reopen1 to Reopen5, in that order.
// A key that cannot be opened fails with the store's path and the reason, and leaves everything as
// it was; a missing or non-integer StartUp, View item or Zoom, or a Font that is no string, is
// ignored; a value of the wrong type fails
// with "Invalid data type", and the values from it on keep what they had. What could not be read is
// listed in UnreadSettings.
void ReadSettings(RegistryKey& key, EditorState& state);

// Writes them in the same order, but for a value that could not be read and was not set since,
// which stays as stored. The recent files are merged with what the store holds now: the files
// recorded in this run first, then the store's, so that another copy's files are kept. A key
// that cannot be opened fails as in ReadSettings. The values reach the store in one rewrite; one
// that fails says "Failed to set data" for the first value, and none of them is stored.
void WriteSettings(RegistryKey& key, const EditorState& state);

// What the commands set, so that a setting that could not be read is written again.
void SetLastFolder(EditorState& state, const QString& folder);
void SetStartUpMode(EditorState& state, qint32 mode);
void SetViewItem(EditorState& state, const QString& name, bool checked);
void SetMapWidth(EditorState& state, qint32 width);
void SetZoom(EditorState& state, qint32 zoom);
void SetFont(EditorState& state, const QString& font);
