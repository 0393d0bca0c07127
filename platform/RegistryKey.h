// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegValue.h"

#include <QString>
#include <memory>
#include <vector>

class RegistryStore;

// The editor's registry key. On Windows the registry's own, under HKEY_CURRENT_USER (where a
// user may write, as HKEY_LOCAL_MACHINE needs an administrator); elsewhere kept in a per-user
// file in the textual registry syntax.
class RegistryKey {
public:
    // The key as shown to the user, and as the file store names it.
#ifdef Q_OS_WIN
    static constexpr const char* KeyPath = "HKEY_CURRENT_USER\\Software\\Brightfold\\Script Velkar";
#else
    static constexpr const char* KeyPath =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar";
#endif

    // The store is where the key is kept: the file's path, or on Windows the key's path under
    // HKEY_CURRENT_USER.
    explicit RegistryKey(QString storePath);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // The per-user store: Brightfold/Script Velkar.reg under the generic config location, or on
    // Windows Software\Brightfold\Script Velkar.
    static QString DefaultStorePath();

    // Opens the key, creating it when missing; false when that cannot be done. A store that can
    // be read in a folder that may not be written opens: its values read, writing them fails.
    // On Windows a key made here first takes the values the original program kept.
    bool Open();
    // Whether the store holds the key already; Open would make it.
    bool Exists() const;
    // Why the last Open failed, with the store's path and the reason.
    const QString& Problem() const { return problem_; }
    // Whether the key holds the value, of whatever type.
    bool Has(const QString& name) const;
    void Close();

    // A missing value reads as empty; any other type than a string holding data fails.
    QString ReadString(const QString& name) const;
    // Only a 32-bit integer reads; a missing value or another type fails.
    qint32 ReadInteger(const QString& name) const;
    // Each written value reaches the store before the call returns, but between BeginWrites and
    // EndWrites, where the values reach it together: in one rewrite of the file, or in the
    // registry all of them or, when one fails, none. Until then reading gives what the store
    // holds; writing them together fails as the write of the first value would.
    void WriteString(const QString& name, const QString& text);
    void WriteInteger(const QString& name, qint32 number);
    void BeginWrites();
    void EndWrites();

    // The largest store read; a larger one is no store of this program's.
    static constexpr qsizetype MostBytes = 16 * 1024 * 1024;

private:
    void Write(RegValue value);

    std::unique_ptr<RegistryStore> store_;
    bool open_ = false;
    QString problem_;
    bool batching_ = false;
    std::vector<RegValue> pending_;
};
