// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExitOptions.h"

#include "files/SettingValues.h"
#include "ui/ExitsDialog.h"
#include "ui/MapPane.h"
#include "ui/ScriptBox.h"
#include "ui/ToolRun.h"

#include <QAction>

void WireExitOptions(QWidget* window, QAction* item, SettingValues& settings, ToolRun& run,
                     ScriptBox* box, MapPane* map) {
    // The settings hold the rules in one place for the whole run, so they are followed there.
    const WayBackRules& rules = settings.ExitRules();
    run.TakeRules(rules);
    run.TakeBytesWhen([&rules] { return rules.Empty(); });
    box->Decorations().TakeRules(rules);
    QObject::connect(&settings, &SettingValues::ExitRulesChanged, box,
                     [box] { box->Decorations().RulesChanged(); });
    // The map's lines are read on workers, which take a copy of the rules.
    map->TakeRules(rules);
    QObject::connect(&settings, &SettingValues::ExitRulesChanged, map,
                     [map, &rules] { map->TakeRules(rules); });
    QObject::connect(item, &QAction::triggered, window, [window, &settings] {
        ExitsDialog dialog(window, settings.ExitRules());
        if (dialog.exec() == QDialog::Accepted)
            settings.SetExitRules(dialog.Rules());
    });
}
