// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegValue.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// Where RegistryKey keeps its values, a body per platform: the registry on Windows, a file in the
// textual registry syntax elsewhere. Value names compare without regard to case, as the
// registry's do.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    // Opens the key, creating it when missing; empty when it is open, else what is wrong, said
    // with the store's name for the user.
    virtual QString Open() = 0;
    // Whether the key is there already, so that a reader with no need to write may leave a
    // missing one missing.
    virtual bool Exists() const = 0;
    // The value as the store holds it; none when it is missing.
    virtual std::optional<RegValue> Value(const QString& name) const = 0;
    // Writes the values, in order, as one change; a failure is said as that of the first value,
    // with the system's reason.
    virtual void Write(const std::vector<RegValue>& values) = 0;
};

std::unique_ptr<RegistryStore> MakeRegistryStore(QString where);
QString DefaultRegistryStore();
