// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Registry value types, with the registry's own numbers (those of the textual registry syntax).
namespace RegType {
inline constexpr quint32 String = 1;
inline constexpr quint32 ExpandString = 2;
inline constexpr quint32 Binary = 3;
inline constexpr quint32 Dword = 4;
} // namespace RegType

struct RegValue {
    QString name;
    quint32 type = RegType::String;
    QByteArray data; // the value's bytes as the registry holds them (strings in UTF-16LE)

    bool operator==(const RegValue&) const = default;
};
