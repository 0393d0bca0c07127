#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Registry value types, with the numbers of the textual registry syntax.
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
};

// A file in the textual registry syntax. Every line it does not understand, every comment and
// every other key is kept as it stands, so rewriting changes only the values that were set.
class RegFile {
public:
    static RegFile Parse(const QByteArray& bytes);
    QByteArray Compose() const;

    bool HasKey(const QString& key) const;
    void AddKey(const QString& key);
    std::optional<RegValue> Value(const QString& key, const QString& name) const;
    void SetValue(const QString& key, const RegValue& value);

    static QByteArray StringData(const QString& text);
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
    QString lineBreak_ = QStringLiteral("\n");
    bool utf16_ = false;
};
