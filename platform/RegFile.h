// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A file in the textual registry syntax. Every line it does not understand, every comment and
// every other key is kept as it stands, so rewriting changes only the values that were set.
class RegFile {
public:
    // Reads UTF-8 (with or without a byte-order mark) and UTF-16 in either byte order (with or
    // without one). Text in none of them, or without the syntax's header line, cannot be taken
    // for a store: that is a Failure saying what is wrong, for the caller to name the file.
    static RegFile Parse(const QByteArray& bytes);
    QByteArray Compose() const;

    bool HasKey(const QString& key) const;
    void AddKey(const QString& key);
    std::optional<RegValue> Value(const QString& key, const QString& name) const;
    // Every value the file holds, with the key it belongs to, as Value finds them.
    std::vector<std::pair<QString, RegValue>> Values() const;
    void SetValue(const QString& key, const RegValue& value);

    // A string value's bytes (UTF-16LE with a final NUL), and the text they hold up to a NUL.
    static QByteArray StringData(const QString& text);
    static QString StringText(const QByteArray& data);
    static QByteArray DwordData(quint32 number);

private:
    struct Entry {
        QStringList lines; // the entry's text as it stands in the file
        QString key;       // the key it belongs to; for a key line, that key
        bool isKeyLine = false;
        std::optional<RegValue> value; // set when the entry is a well-formed value line
    };

    int LastIndexOfKey(const QString& key) const;
    static std::optional<RegValue> ParseValue(const QString& logicalLine);
    static QString FormatValue(const RegValue& value);

    std::vector<Entry> entries_;
    enum class Encoding { Utf8, Utf16LE, Utf16BE };

    QString lineBreak_ = QStringLiteral("\n");
    Encoding encoding_ = Encoding::Utf8;
    bool byteOrderMark_ = false;
};
