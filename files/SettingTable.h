// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/RecentFiles.h"

#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

// Every value the editor keeps in its settings store, in the order they are read and written.
enum class Setting {
    Path, // the folder last used, ending in "/", or empty
    StartUp,
    LineNumbers,
    ShowCommands,
    ShowSpaces,
    Map,
    HighlightLine,
    MapWidth,   // in pixels; 0 until the pane is first sized by hand
    Zoom,       // in points added to the font's size
    Font,       // as QFont::toString() gives it, empty for the design font
    Maximized,  // whether the window was left maximized
    WindowLeft, // the window's restored place and size, in pixels, without its frame
    WindowTop,
    WindowWidth, // 0 until the window has been closed once
    WindowHeight,
    SpeedwalkDialect, // the command-line name of the speedwalk dialect last chosen, or empty
    // The world maps of the scripts last checked against one, the newest first: each a JSON
    // array of the script's path, the map's path and the start room's number, or empty.
    WorldMap1,
    WorldMap2,
    WorldMap3,
    WorldMap4,
    WorldMap5,
    Reopen1,
    Reopen2,
    Reopen3,
    Reopen4,
    Reopen5,
    Count
};
inline constexpr std::size_t SettingCount = std::size_t(Setting::Count);

enum class SettingType {
    Text,
    Number,     // a 32-bit integer
    Flag,       // stored as the integer 1 or 0; any other integer reads as 1
    RecentFile, // a Text, one slot of the recent files in the rows' order
};

// What a value the store holds but that cannot be read (one of another type) does to the
// reading: Path and the recent files stop it there with the failure, so that they and the values
// after them keep their defaults; the others keep theirs alone. Either way it is written back as
// stored unless this run sets it.
enum class Unreadable { StopsReading, PassedOver };

struct SettingRow {
    QStringView name; // in the store
    SettingType type;
    qint32 initial = 0; // the default of a Number or a Flag; a Text's is empty
    Unreadable unreadable = Unreadable::PassedOver;
    qint32 least = std::numeric_limits<qint32>::min(); // a Number below it is taken as it
};

inline constexpr std::array SettingRows{
    SettingRow{u"Path", SettingType::Text, 0, Unreadable::StopsReading},
    SettingRow{u"StartUp", SettingType::Number},
    SettingRow{u"LineNumbers", SettingType::Flag},
    SettingRow{u"ShowCommands", SettingType::Flag, 1},
    SettingRow{u"ShowSpaces", SettingType::Flag},
    SettingRow{u"Map", SettingType::Flag},
    SettingRow{u"HighlightLine", SettingType::Flag},
    SettingRow{u"MapWidth", SettingType::Number, 0, Unreadable::PassedOver, 0},
    SettingRow{u"Zoom", SettingType::Number},
    SettingRow{u"Font", SettingType::Text},
    SettingRow{u"Maximized", SettingType::Flag, 1},
    SettingRow{u"WindowLeft", SettingType::Number},
    SettingRow{u"WindowTop", SettingType::Number},
    SettingRow{u"WindowWidth", SettingType::Number, 0, Unreadable::PassedOver, 0},
    SettingRow{u"WindowHeight", SettingType::Number, 0, Unreadable::PassedOver, 0},
    SettingRow{u"SpeedwalkDialect", SettingType::Text},
    SettingRow{u"WorldMap1", SettingType::Text},
    SettingRow{u"WorldMap2", SettingType::Text},
    SettingRow{u"WorldMap3", SettingType::Text},
    SettingRow{u"WorldMap4", SettingType::Text},
    SettingRow{u"WorldMap5", SettingType::Text},
    SettingRow{u"Reopen1", SettingType::RecentFile, 0, Unreadable::StopsReading},
    SettingRow{u"Reopen2", SettingType::RecentFile, 0, Unreadable::StopsReading},
    SettingRow{u"Reopen3", SettingType::RecentFile, 0, Unreadable::StopsReading},
    SettingRow{u"Reopen4", SettingType::RecentFile, 0, Unreadable::StopsReading},
    SettingRow{u"Reopen5", SettingType::RecentFile, 0, Unreadable::StopsReading},
};
static_assert(SettingRows.size() == SettingCount, "a row for every setting");
static_assert(std::count_if(SettingRows.begin(), SettingRows.end(),
                            [](const SettingRow& row) {
                                return row.type == SettingType::RecentFile;
                            }) == RecentFileList::SlotCount,
              "a row for every slot of the recent files");

constexpr const SettingRow& RowOf(Setting setting) { return SettingRows[std::size_t(setting)]; }

// The exit pairs and the lines that prepare a step, one string value a row, numbered from 1
// ("ExitPair1", "PrepareRule1" ...): a pair as the line, then a tab and its way back when it has
// one; a rule as its text. They are read up to the first number the store holds none for, or an
// empty string; a row that cannot be read is passed over and kept as stored.
inline constexpr QStringView ExitPairRow = u"ExitPair";
inline constexpr QStringView PrepareRuleRow = u"PrepareRule";

// Whether the store holds the row's value as a string.
constexpr bool IsText(const SettingRow& row) {
    return row.type == SettingType::Text || row.type == SettingType::RecentFile;
}
