// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SettingValues.h"

#include "platform/Failure.h"
#include "platform/RegistryKey.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// A flag is held as a bool, so that any integer stored other than 0 is written back as 1.
QVariant AsRowType(const SettingRow& row, const QVariant& value) {
    switch (row.type) {
    case SettingType::Number:
        return std::max(row.least, qint32(value.toInt()));
    case SettingType::Flag:
        return value.toBool();
    case SettingType::Text:
    case SettingType::RecentFile:
        break;
    }
    return value.toString();
}

// The rows of the recent files, slot 1 first.
constexpr std::array<Setting, RecentFileList::SlotCount> ListRecentRows() {
    std::array<Setting, RecentFileList::SlotCount> rows{};
    std::size_t slot = 0;
    for (std::size_t k = 0; k < SettingCount; ++k)
        if (SettingRows[k].type == SettingType::RecentFile)
            rows[slot++] = Setting(k);
    return rows;
}
constexpr std::array<Setting, RecentFileList::SlotCount> RecentRows = ListRecentRows();

int SlotOf(Setting setting) {
    return int(std::find(RecentRows.begin(), RecentRows.end(), setting) - RecentRows.begin());
}

QVariant Stored(const RegistryKey& key, const SettingRow& row) {
    const QString name = row.name.toString();
    if (IsText(row))
        return key.ReadString(name);
    return key.ReadInteger(name);
}

void Store(RegistryKey& key, const SettingRow& row, const QVariant& value) {
    const QString name = row.name.toString();
    if (IsText(row))
        key.WriteString(name, value.toString());
    else
        key.WriteInteger(name, value.toInt());
}

using SlotValues = std::array<std::optional<QString>, RecentFileList::SlotCount>;

// What the store holds in each slot now: nothing for a value that cannot be read.
SlotValues StoredRecentRows(const RegistryKey& key) {
    SlotValues stored;
    for (size_t slot = 0; slot < stored.size(); ++slot) {
        try {
            stored[slot] = key.ReadString(RowOf(RecentRows[slot]).name.toString());
        } catch (const Failure&) {
            // A value of another type is no path to merge; it was said at start if it was there.
        }
    }
    return stored;
}

// What to write in each slot: without a file recorded in this run, what the store holds now, so
// that another copy's files and a value that cannot be read stay; otherwise the files of this run,
// then the store's.
SlotValues MergedRecentRows(const RegistryKey& key, const RecentFileList& recent) {
    const SlotValues stored = StoredRecentRows(key);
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

QString RowName(QStringView prefix, int number) {
    return prefix.toString() + QString::number(number);
}

// The text of a table's row, or none when the store holds a row there that cannot be read; an
// empty text ends the table.
std::optional<QString> StoredRow(const RegistryKey& key, const QString& name) {
    try {
        return key.ReadString(name);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

template <typename Take> void ReadTable(const RegistryKey& key, QStringView prefix, Take take) {
    for (int number = 1;; ++number) {
        const QString name = RowName(prefix, number);
        if (!key.Has(name))
            return;
        const std::optional<QString> text = StoredRow(key, name);
        if (text && text->isEmpty())
            return;
        if (text)
            take(*text);
    }
}

// Writes the rows from number 1, past those that cannot be read, then ends the table where the
// store holds more.
void WriteTable(RegistryKey& key, QStringView prefix, const QStringList& rows,
                bool (*readable)(const QString&)) {
    int number = 1;
    const auto free = [&] {
        for (;; ++number) {
            const QString name = RowName(prefix, number);
            if (!key.Has(name))
                return false;
            const std::optional<QString> text = StoredRow(key, name);
            if (text && (text->isEmpty() || readable(*text)))
                return true;
        }
    };
    for (const QString& row : rows) {
        free();
        key.WriteString(RowName(prefix, number++), row);
    }
    if (free())
        key.WriteString(RowName(prefix, number), QString());
}

bool IsPairRow(const QString& text) { return PairOfStoredRow(text).has_value(); }
bool IsRuleRow(const QString&) { return true; }

WayBackRules ReadExitRows(const RegistryKey& key) {
    std::vector<ExitPair> pairs;
    ReadTable(key, ExitPairRow, [&](const QString& text) {
        if (const std::optional<ExitPair> pair = PairOfStoredRow(text))
            pairs.push_back(*pair);
    });
    QStringList rules;
    ReadTable(key, PrepareRuleRow, [&](const QString& text) { rules << text; });
    return WayBackRules(std::move(pairs), std::move(rules));
}

} // namespace

WayBackRules ReadExitRules(RegistryKey& key) {
    // The command line reads the pairs the window keeps; it makes no store of its own.
    if (!key.Exists())
        return {};
    if (!key.Open())
        throw Failure(key.Problem());
    WayBackRules rules = ReadExitRows(key);
    key.Close();
    return rules;
}

SettingValues::SettingValues(QObject* parent) : QObject(parent) {
    for (std::size_t k = 0; k < SettingCount; ++k) {
        const SettingRow& row = SettingRows[k];
        values_[k] = IsText(row) ? QVariant(QString()) : AsRowType(row, row.initial);
    }
}

QVariant SettingValues::Value(Setting setting) const { return values_[std::size_t(setting)]; }

QString SettingValues::Text(Setting setting) const { return Value(setting).toString(); }

qint32 SettingValues::Number(Setting setting) const { return Value(setting).toInt(); }

bool SettingValues::Flag(Setting setting) const { return Value(setting).toBool(); }

void SettingValues::Set(Setting setting, const QVariant& value) {
    unread_[std::size_t(setting)] = false;
    if (RowOf(setting).type == SettingType::RecentFile)
        recorded_ = std::max(recorded_, SlotOf(setting) + 1);
    Hold(setting, value);
}

void SettingValues::Hold(Setting setting, const QVariant& value) {
    QVariant& held = values_[std::size_t(setting)];
    const QVariant taken = AsRowType(RowOf(setting), value);
    if (held == taken)
        return;
    held = taken;
    emit Changed(setting);
}

RecentFileList SettingValues::RecentFiles() const {
    RecentFileList recent;
    for (std::size_t slot = 0; slot < RecentRows.size(); ++slot)
        recent.paths[slot] = Text(RecentRows[slot]);
    recent.recorded = recorded_;
    return recent;
}

void SettingValues::SetRecentFiles(const RecentFileList& recent) {
    recorded_ = recent.recorded;
    for (std::size_t slot = 0; slot < RecentRows.size(); ++slot)
        Hold(RecentRows[slot], recent.paths[slot]);
}

void SettingValues::SetExitRules(const WayBackRules& rules) {
    exitRulesSet_ = true;
    if (rules == exitRules_)
        return;
    exitRules_ = rules;
    emit ExitRulesChanged();
}

bool SettingValues::IsUnread(Setting setting) const {
    // Once this run recorded a file, every slot of the recent files is written.
    const bool listSet = RowOf(setting).type == SettingType::RecentFile && recorded_ > 0;
    return unread_[std::size_t(setting)] && !listSet;
}

void SettingValues::Read(RegistryKey& key) {
    if (!key.Open())
        throw Failure(key.Problem());
    for (std::size_t k = 0; k < SettingCount; ++k) {
        const SettingRow& row = SettingRows[k];
        try {
            Hold(Setting(k), Stored(key, row));
        } catch (const Failure&) {
            // A missing value is no failure: it keeps its default.
            if (!key.Has(row.name.toString()))
                continue;
            if (row.unreadable == Unreadable::PassedOver) {
                unread_[k] = true;
                continue;
            }
            std::fill(unread_.begin() + std::ptrdiff_t(k), unread_.end(), true);
            key.Close();
            throw;
        }
    }
    if (!exitRulesSet_) {
        WayBackRules stored = ReadExitRows(key);
        if (!(stored == exitRules_)) {
            exitRules_ = std::move(stored);
            emit ExitRulesChanged();
        }
    }
    key.Close();
}

void SettingValues::Write(RegistryKey& key) const {
    if (!key.Open())
        throw Failure(key.Problem());
    const SlotValues recent = MergedRecentRows(key, RecentFiles());
    // One rewrite of the store for them all, however many there are.
    key.BeginWrites();
    for (std::size_t k = 0; k < SettingCount; ++k) {
        const SettingRow& row = SettingRows[k];
        if (row.type != SettingType::RecentFile) {
            if (!unread_[k])
                Store(key, row, values_[k]);
        } else if (const std::optional<QString>& path = recent[size_t(SlotOf(Setting(k)))]) {
            key.WriteString(row.name.toString(), *path);
        }
    }
    if (exitRulesSet_) {
        QStringList pairs;
        for (const ExitPair& pair : exitRules_.Pairs())
            pairs << StoredRowOf(pair);
        WriteTable(key, ExitPairRow, pairs, IsPairRow);
        WriteTable(key, PrepareRuleRow, exitRules_.Prepares(), IsRuleRow);
    }
    key.EndWrites();
    key.Close();
}
