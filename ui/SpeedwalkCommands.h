// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/Speedwalk.h"
#include "tools/SpeedwalkDialects.h"

#include <QObject>

class EditorQuestions;
class QWidget;
class ScriptBox;
class SettingValues;
struct MainMenuItems;

// Edit > Paste Speedwalk, File > Import Speedwalk... and Edit > Copy as Speedwalk: the
// speedwalks of the MUD clients in and out of the script box. A speedwalk read goes in before the
// caret's line as lines, one undo step; the dialect chosen last is kept in the settings.
class SpeedwalkCommands : public QObject {
    Q_OBJECT
public:
    SpeedwalkCommands(QWidget* window, SettingValues& settings, const MainMenuItems& menu,
                      ScriptBox* box, EditorQuestions& questions);

private:
    void Paste();
    void Import();
    void Copy();
    // Asks for the dialect of the speedwalk, in a dialog of that title, and puts its lines in
    // the box.
    void Insert(const QString& title, const QString& speedwalk);
    void TakePairs(const std::vector<WayBackPair>& pairs);
    std::vector<WayBackPair> TwoWayPairs() const;
    SpeedwalkDialect LastDialect() const;
    void Remember(SpeedwalkDialect dialect);

    QWidget* window_;
    SettingValues& settings_;
    ScriptBox* box_;
    EditorQuestions& questions_;
};
