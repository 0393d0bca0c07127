// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MapPane;
class QAction;
class QWidget;
class ScriptBox;
class SettingValues;
class ToolRun;

// Options > Exits...: the item opens the exits dialog on the settings' exit pairs and preparing
// lines and keeps what it gives; the tools, Show Commands and the map follow them, and the tools'
// fast way on the box's bytes is left to a run without any.
void WireExitOptions(QWidget* window, QAction* item, SettingValues& settings, ToolRun& run,
                     ScriptBox* box, MapPane* map);
