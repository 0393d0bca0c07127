// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WayBackRules.h"
#include "files/RecentFiles.h"
#include "files/SettingTable.h"

#include <QObject>
#include <QVariant>
#include <array>

class RegistryKey;

// The exit pairs and preparing lines alone, as the command line reads them: none where there is
// no store yet, which it does not make; a store that cannot be opened fails as
// SettingValues::Read does.
WayBackRules ReadExitRules(RegistryKey& key);

// The value of every row of the setting table, read from the settings store and written to it,
// each change told so that what shows a value can follow it.
class SettingValues : public QObject {
    Q_OBJECT
public:
    explicit SettingValues(QObject* parent = nullptr);

    // A Text or a RecentFile is a QString, a Number a qint32, a Flag a bool.
    QVariant Value(Setting setting) const;
    QString Text(Setting setting) const;
    qint32 Number(Setting setting) const;
    bool Flag(Setting setting) const;
    // This run's value, taken as the row's type: it is written at the exit even where the store's
    // could not be read. A recent file set makes it and the slots before it this run's.
    void Set(Setting setting, const QVariant& value);

    // The recent files, with how many of the first slots this run recorded.
    RecentFileList RecentFiles() const;
    void SetRecentFiles(const RecentFileList& recent);

    // The exit pairs and preparing lines the way back's tools go by; set, they are written at the
    // exit, each row that could not be read staying as stored.
    const WayBackRules& ExitRules() const { return exitRules_; }
    void SetExitRules(const WayBackRules& rules);

    // Whether the store's value could not be read and this run has not set it since, so that it
    // stays as stored.
    bool IsUnread(Setting setting) const;

    // Reads every value in the rows' order; a missing one keeps its default. A key that cannot be
    // opened fails with the store's path and the reason, and leaves everything as it was. A value
    // that cannot be read is met as its row says; one that stops the reading fails with "Invalid
    // data type".
    void Read(RegistryKey& key);
    // Writes them in the same order, but for an unread value, which stays as stored. The recent
    // files are merged with what the store holds now: the files this run recorded first, then the
    // store's, so that another copy's files are kept; without any recorded, the store's stay. A key
    // that cannot be opened fails as in Read. The values reach the store in one rewrite; one that
    // fails says "Failed to set data" for the first value, and none of them is stored.
    void Write(RegistryKey& key) const;

signals:
    void Changed(Setting setting);
    void ExitRulesChanged();

private:
    // Takes the value as the row's type, and tells when that changed what was held.
    void Hold(Setting setting, const QVariant& value);

    std::array<QVariant, SettingCount> values_;
    std::array<bool, SettingCount> unread_{};
    int recorded_ = 0;
    WayBackRules exitRules_;
    bool exitRulesSet_ = false;
};
