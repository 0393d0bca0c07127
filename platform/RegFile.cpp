// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegFile.h"

#include "platform/Failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>

namespace {

const QString Header = QStringLiteral("Windows Registry Editor Version 5.00");

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Reads a quoted string at pos (which holds the opening quote); advances pos past the closing one.
std::optional<QString> ReadQuoted(const QString& line, qsizetype& pos) {
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString text;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return text;
        }
        if (c == QLatin1Char('\\')) {
            if (++pos >= line.size())
                return std::nullopt;
        }
        text += line[pos];
    }
    return std::nullopt;
}

QString Quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Comma-separated bytes of one or two hex digits each, spaces and tabs anywhere between.
std::optional<QByteArray> ParseHexBytes(QStringView list) {
    QByteArray bytes;
    bytes.reserve(list.size() / 3 + 1);
    int digits = 0;
    uint byte = 0;
    bool any = false;
    for (const QChar c : list) {
        const char16_t unit = c.unicode();
        if (unit == u' ' || unit == u'\t')
            continue;
        any = true;
        if (unit == u',') {
            if (digits == 0)
                return std::nullopt;
            bytes.append(char(byte));
            digits = 0;
            byte = 0;
            continue;
        }
        const int value = HexDigit(unit);
        if (value < 0 || ++digits > 2)
            return std::nullopt;
        byte = byte * 16 + uint(value);
    }
    if (!any)
        return bytes;
    if (digits == 0)
        return std::nullopt;
    bytes.append(char(byte));
    return bytes;
}

// The header of a REGEDIT4 file, the syntax's older form.
const QString OldHeader = QStringLiteral("REGEDIT4");

QString NotText() {
    //: Why the settings file cannot be read.
    return QCoreApplication::translate("RegFile", "it is not UTF-8 or UTF-16 text");
}

// A line goes on over the next only as a hex list does: a comma, then a backslash.
bool ContinuesAsHexList(const QString& logical) {
    static const QRegularExpression hexValue(
        QStringLiteral("^\"(?:[^\"\\\\]|\\\\.)*\"\\s*=\\s*hex(?:\\([0-9a-fA-F]+\\))?:.*,\\\\$"));
    return hexValue.match(logical).hasMatch();
}

// What follows a continued hex list: bytes and commas only, maybe continued again.
bool IsHexContinuation(QStringView line) {
    line = line.trimmed();
    if (line.endsWith(u'\\'))
        line.chop(1);
    return std::all_of(line.begin(), line.end(), [](QChar c) {
        return c == u',' || c.isSpace() || HexDigit(c.unicode()) >= 0;
    });
}

// A string that the quoted form would not bring back: one holding a line break, or text that
// UTF-8 cannot carry.
bool NeedsHexForm(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
           !text.isValidUtf16();
}

} // namespace

RegFile RegFile::Parse(const QByteArray& bytes) {
    RegFile file;
    QByteArray body = bytes;
    QStringDecoder::Encoding decoding = QStringDecoder::Utf8;
    if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF") ||
        body.startsWith("\xEF\xBB\xBF")) {
        file.byteOrderMark_ = true;
        file.encoding_ = body.startsWith("\xEF")   ? Encoding::Utf8
                         : body.startsWith("\xFF") ? Encoding::Utf16LE
                                                   : Encoding::Utf16BE;
        body.remove(0, file.encoding_ == Encoding::Utf8 ? 3 : 2);
    } else if (body.size() >= 2 && body[0] != '\0' && body[1] == '\0') {
        file.encoding_ = Encoding::Utf16LE;
    } else if (body.size() >= 2 && body[0] == '\0' && body[1] != '\0') {
        file.encoding_ = Encoding::Utf16BE;
    }
    // Half a UTF-16 unit at the end is a store cut short, as much as half a UTF-8 character.
    if (file.encoding_ != Encoding::Utf8 && body.size() % 2 != 0)
        throw Failure(NotText());
    if (file.encoding_ == Encoding::Utf16LE)
        decoding = QStringDecoder::Utf16LE;
    else if (file.encoding_ == Encoding::Utf16BE)
        decoding = QStringDecoder::Utf16BE;
    // A second mark after the first is text, not to be skipped.
    QStringDecoder decoder(decoding, QStringDecoder::Flag::Stateless |
                                         QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(body);
    if (decoder.hasError() || text.contains(QChar(0)))
        throw Failure(NotText());
    const QString trimmed = text.trimmed();
    const QString firstLine = trimmed.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!trimmed.isEmpty() && firstLine != Header && firstLine != OldHeader)
        //: Why the settings file cannot be read; %1 is the file's first line, never translated.
        throw Failure(
            QCoreApplication::translate("RegFile", "it does not begin with \"%1\"").arg(Header));
    if (text.contains(QLatin1String("\r\n")))
        file.lineBreak_ = QStringLiteral("\r\n");
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();

    QString currentKey;
    file.entries_.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Entry entry;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        entry.lines << line;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            currentKey = trimmed.mid(1, trimmed.size() - 2);
            entry.isKeyLine = true;
            entry.key = currentKey;
        } else if (trimmed.startsWith(QLatin1Char('"')) && !currentKey.isEmpty()) {
            // A hex list goes on over the following lines while a line ends with a backslash.
            // Nothing else does: a value cut off after a backslash never swallows what follows.
            // Only the first line is matched as a whole; a continuation goes on while the joined
            // text ends in ",\", which its own end tells, so a long list is read in one pass.
            QString logical = trimmed;
            bool continues = ContinuesAsHexList(logical);
            while (continues && i + 1 < lines.size() && IsHexContinuation(lines[i + 1])) {
                QString next = lines[++i];
                if (next.endsWith(QLatin1Char('\r')))
                    next.chop(1);
                entry.lines << next;
                logical.chop(1);
                logical += next.trimmed();
                continues = logical.endsWith(QLatin1String(",\\"));
            }
            entry.key = currentKey;
            entry.value = ParseValue(logical);
        } else {
            entry.key = currentKey;
        }
        file.entries_.push_back(std::move(entry));
    }
    return file;
}

std::optional<RegValue> RegFile::ParseValue(const QString& line) {
    qsizetype pos = 0;
    const std::optional<QString> name = ReadQuoted(line, pos);
    if (!name || pos >= line.size() || line[pos] != QLatin1Char('='))
        return std::nullopt;
    const QString data = line.mid(pos + 1).trimmed();
    RegValue value;
    value.name = *name;
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype at = 0;
        const std::optional<QString> text = ReadQuoted(data, at);
        if (!text || at != data.size())
            return std::nullopt;
        value.type = RegType::String;
        value.data = StringData(*text);
        return value;
    }
    if (data.startsWith(QLatin1String("dword:"))) {
        const QString digits = data.mid(6);
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() != 8)
            return std::nullopt;
        value.type = RegType::Dword;
        value.data = DwordData(number);
        return value;
    }
    QString list;
    if (data.startsWith(QLatin1String("hex:"))) {
        value.type = RegType::Binary;
        list = data.mid(4);
    } else if (data.startsWith(QLatin1String("hex("))) {
        const qsizetype close = data.indexOf(QLatin1String("):"));
        bool ok = false;
        value.type = close > 4 ? data.mid(4, close - 4).toUInt(&ok, 16) : 0;
        if (!ok)
            return std::nullopt;
        list = data.mid(close + 2);
    } else {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = ParseHexBytes(list);
    if (!bytes)
        return std::nullopt;
    value.data = *bytes;
    return value;
}

QString RegFile::FormatValue(const RegValue& value) {
    const QString name = Quoted(value.name) + QLatin1Char('=');
    if (value.type == RegType::String) {
        const QString text = StringText(value.data);
        if (!NeedsHexForm(text))
            return name + Quoted(text);
    }
    if (value.type == RegType::Dword && value.data.size() == 4)
        return name + QStringLiteral("dword:%1")
                          .arg(qFromLittleEndian<quint32>(value.data.constData()), 8, 16,
                               QLatin1Char('0'));
    QStringList hex;
    for (const char byte : value.data)
        hex << QStringLiteral("%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    const QString prefix = value.type == RegType::Binary
                               ? QStringLiteral("hex:")
                               : QStringLiteral("hex(%1):").arg(value.type, 0, 16);
    return name + prefix + hex.join(QLatin1Char(','));
}

QByteArray RegFile::Compose() const {
    QString text;
    for (const Entry& entry : entries_)
        for (const QString& line : entry.lines)
            text += line + lineBreak_;
    switch (encoding_) {
    case Encoding::Utf16LE:
        return QByteArray(byteOrderMark_ ? "\xFF\xFE" : "") +
               QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text));
    case Encoding::Utf16BE:
        return QByteArray(byteOrderMark_ ? "\xFE\xFF" : "") +
               QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(text));
    case Encoding::Utf8:
        break;
    }
    return QByteArray(byteOrderMark_ ? "\xEF\xBB\xBF" : "") + text.toUtf8();
}

int RegFile::LastIndexOfKey(const QString& key) const {
    for (int i = int(entries_.size()) - 1; i >= 0; --i)
        if (entries_[i].isKeyLine && SameName(entries_[i].key, key))
            return i;
    return -1;
}

bool RegFile::HasKey(const QString& key) const { return LastIndexOfKey(key) >= 0; }

void RegFile::AddKey(const QString& key) {
    // A file of blank lines alone has no header yet: it goes first.
    const bool blank = std::all_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return entry.lines.join(QString()).trimmed().isEmpty();
    });
    if (blank)
        entries_.insert(entries_.begin(), {{Header}, {}, false, std::nullopt});
    if (!entries_.back().lines.back().isEmpty())
        entries_.push_back({{QString()}, {}, false, std::nullopt});
    entries_.push_back({{QLatin1Char('[') + key + QLatin1Char(']')}, key, true, std::nullopt});
}

std::optional<RegValue> RegFile::Value(const QString& key, const QString& name) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->value && SameName(it->key, key) && SameName(it->value->name, name))
            return it->value;
    return std::nullopt;
}

std::vector<std::pair<QString, RegValue>> RegFile::Values() const {
    // The last of each name counts, as Value finds it: one pass from the end.
    std::vector<std::pair<QString, RegValue>> values;
    QSet<QString> seen;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->value)
            continue;
        const QString name = it->key.toLower() + QChar(0) + it->value->name.toLower();
        if (seen.contains(name))
            continue;
        seen.insert(name);
        values.emplace_back(it->key, *it->value);
    }
    std::reverse(values.begin(), values.end());
    return values;
}

void RegFile::SetValue(const QString& key, const RegValue& value) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->value && SameName(it->key, key) && SameName(it->value->name, value.name)) {
            it->lines = QStringList{FormatValue(value)};
            it->value = value;
            return;
        }
    }
    int at = LastIndexOfKey(key);
    if (at < 0) {
        AddKey(key);
        at = int(entries_.size()) - 1;
    }
    // New values go after the key's last value, before any blank lines that end its section.
    int insertAt = at + 1;
    for (int i = at + 1; i < int(entries_.size()) && !entries_[i].isKeyLine; ++i)
        if (!entries_[i].lines.join(QString()).trimmed().isEmpty())
            insertAt = i + 1;
    entries_.insert(entries_.begin() + insertAt, Entry{{FormatValue(value)}, key, false, value});
}

QString RegFile::StringText(const QByteArray& data) {
    // A byte-order mark at the start of a value is one of its characters.
    QString text =
        QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom)(data);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QByteArray RegFile::StringData(const QString& text) {
    return QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text)) + QByteArray(2, '\0');
}

QByteArray RegFile::DwordData(quint32 number) {
    QByteArray data(4, '\0');
    qToLittleEndian(number, data.data());
    return data;
}
