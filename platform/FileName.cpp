// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileName.h"

#include <QStringDecoder>

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// A unit in the escapes' range after a high surrogate is the second half of a character.
bool IsEscapedAt(QStringView name, qsizetype k) {
    const char16_t unit = name[k].unicode();
    return unit >= 0xDC80 && unit <= 0xDCFF && (k == 0 || !name[k - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at `at`, or 0.
qsizetype Utf8Length(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype k) { return uchar(bytes[at + k]); };
    const uchar lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString DecodeFileName(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype run = at;
        while (run < bytes.size()) {
            const qsizetype length = Utf8Length(bytes, run);
            if (length == 0)
                break;
            run += length;
        }
        // A byte-order mark is a character of the name, which QString::fromUtf8 would drop.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                      QStringDecoder::Flag::Stateless);
        name += utf8.decode(bytes.sliced(at, run - at));
        if (run < bytes.size())
            name += QChar(char16_t(EscapeBase + uchar(bytes[run++])));
        at = run;
    }
    return name;
}

QByteArray EncodeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0;
    for (qsizetype k = 0; k <= name.size(); ++k) {
        if (k < name.size() && !IsEscapedAt(name, k))
            continue;
        bytes += QStringView(name).sliced(from, k - from).toUtf8();
        if (k < name.size())
            bytes += char(name[k].unicode() - EscapeBase);
        from = k + 1;
    }
    return bytes;
}

int EscapedByteAt(QStringView name, qsizetype k) {
    return IsEscapedAt(name, k) ? name[k].unicode() - EscapeBase : -1;
}

QString ShownFileName(const QString& name) {
    QString shown = name;
    for (qsizetype k = 0; k < shown.size(); ++k)
        if (IsEscapedAt(name, k))
            shown[k] = QChar::ReplacementCharacter;
    return shown;
}

QString FolderOfFileName(const QString& path) {
    const QString whole = AbsoluteFileName(path);
    const qsizetype slash = whole.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QStringLiteral("/");
    // A drive's root keeps its slash ("C:/"), as the root does.
    if (slash == 2 && whole[1] == QLatin1Char(':'))
        return whole.left(3);
    return whole.left(slash);
}
