// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WorldChoices.h"

#include "files/SettingValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <vector>

namespace {

constexpr Setting Rows[] = {Setting::WorldMap1, Setting::WorldMap2, Setting::WorldMap3,
                            Setting::WorldMap4, Setting::WorldMap5};
static_assert(std::size(Rows) == RecentFileList::SlotCount, "as many as the recent files");

// A row's value as JSON, which holds any path whole; a value of another shape is none.
std::optional<WorldChoice> Parsed(const QString& text) {
    const QJsonArray fields = QJsonDocument::fromJson(text.toUtf8()).array();
    if (fields.size() != 3 || !fields[0].isString() || !fields[1].isString() ||
        !fields[2].isDouble())
        return std::nullopt;
    return WorldChoice{fields[0].toString(), fields[1].toString(), fields[2].toInt()};
}

QString Stored(const WorldChoice& choice) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{choice.script, choice.map, choice.room})
                                 .toJson(QJsonDocument::Compact));
}

// Every row's value, the unreadable ones kept as they are so that another version's stay.
std::vector<QString> Held(const SettingValues& settings) {
    std::vector<QString> held;
    for (const Setting row : Rows)
        if (!settings.Text(row).isEmpty())
            held.push_back(settings.Text(row));
    return held;
}

void Put(SettingValues& settings, const std::vector<QString>& held) {
    for (size_t k = 0; k < std::size(Rows); ++k)
        settings.Set(Rows[k], k < held.size() ? held[k] : QString());
}

// The rows without the script's.
std::vector<QString> Others(const SettingValues& settings, const QString& script) {
    std::vector<QString> others;
    for (const QString& text : Held(settings)) {
        const std::optional<WorldChoice> choice = Parsed(text);
        if (!choice || choice->script != script)
            others.push_back(text);
    }
    return others;
}

} // namespace

std::optional<WorldChoice> WorldChoiceFor(const SettingValues& settings, const QString& script) {
    for (const QString& text : Held(settings))
        if (std::optional<WorldChoice> choice = Parsed(text); choice && choice->script == script)
            return choice;
    return std::nullopt;
}

void KeepWorldChoice(SettingValues& settings, const WorldChoice& choice) {
    std::vector<QString> held = Others(settings, choice.script);
    held.insert(held.begin(), Stored(choice));
    Put(settings, held);
}

void ForgetWorldChoice(SettingValues& settings, const QString& script) {
    if (WorldChoiceFor(settings, script))
        Put(settings, Others(settings, script));
}
