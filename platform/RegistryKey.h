// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegFile.h"

#include <QString>

// The editor's registry key, kept in a per-user file in the textual registry syntax.
class RegistryKey {
public:
    static constexpr const char* KeyPath =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar";

    explicit RegistryKey(QString storePath);

    // The per-user store: Brightfold/Script Velkar.reg under the generic config location.
    static QString DefaultStorePath();

    // Opens the key, creating it when missing; false when that cannot be done. A store that can
    // be read in a folder that may not be written opens: its values read, writing them fails.
    bool Open();
    // Why the last Open failed, with the store's path and the reason.
    const QString& Problem() const { return problem_; }
    // Whether the key holds the value, of whatever type.
    bool Has(const QString& name) const;
    void Close();

    // A missing value reads as empty; any other type than a string holding data fails.
    QString ReadString(const QString& name) const;
    // Only a 32-bit integer reads; a missing value or another type fails.
    qint32 ReadInteger(const QString& name) const;
    // Each written value reaches the file before the call returns, but between BeginWrites and
    // EndWrites, where the values reach it together in one rewrite. Until then reading gives
    // what the file holds; a rewrite that fails fails as the write of the first value would.
    void WriteString(const QString& name, const QString& text);
    void WriteInteger(const QString& name, qint32 number);
    void BeginWrites();
    void EndWrites();

    // The largest store read; a larger one is no store of this program's.
    static constexpr qsizetype MostBytes = 16 * 1024 * 1024;

private:
    void Write(const RegValue& value);
    void Store(RegFile updated, const QString& firstName);

    QString storePath_;
    RegFile file_;
    bool open_ = false;
    QString problem_;
    std::optional<RegFile> pending_;
    QString firstPending_;
};
