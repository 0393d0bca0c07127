// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class EditorQuestions;
struct MainForm;
struct MainMenuItems;
class QAction;
class QWidget;
class ScriptBox;
class ScriptDocument;
class SettingValues;
class StatusPanels;
class ToolRun;
class WorldCheck;
class WorldMap;

// The world map a script is checked against: View > World Map... reads a map file and asks for
// the room the script starts in, No World Map lets go of it, and Tools > Way Back from the World
// Map writes the way back the map gives; the map pane names the rooms where the walk turns. The map
// and the room are kept for the script in the settings, and come back when it is opened again.
class WorldMapPart : public QObject {
    Q_OBJECT
public:
    // The items are the menu's World Map..., No World Map and Way Back from the World Map.
    WorldMapPart(QWidget* window, EditorQuestions& questions, SettingValues& settings,
                 const ScriptDocument& document, const MainForm& form, ToolRun& run,
                 const MainMenuItems& items);

    // Where the map file is asked for: a file dialog, unless a test answers.
    void AskMapWith(std::function<std::optional<QString>(const QString& folder)> ask) {
        askMap_ = std::move(ask);
    }
    const WorldCheck& Check() const { return *check_; }

private:
    void Choose();
    void Drop();
    void WayBack();
    // The map kept for the script, loaded and checked against, or none.
    void Restore(const QString& script);
    // Checks the script against the map from the room (an index), and keeps both for it.
    void Use(std::shared_ptr<const WorldMap> map, const QString& path, int start);
    void Enable();
    // The start room that stood with the box's text when a way back was written or undone.
    void FollowStep();

    QWidget* window_;
    EditorQuestions& questions_;
    SettingValues& settings_;
    const ScriptDocument& document_;
    ScriptBox* box_;
    StatusPanels* status_;
    ToolRun& run_;
    QAction* drop_;
    QAction* wayBack_;
    WorldCheck* check_;
    QString mapPath_;
    std::function<std::optional<QString>(const QString& folder)> askMap_;
    // The start room of the script before and after each way back, by the hash of its text.
    std::vector<std::pair<QByteArray, int>> starts_;
};
