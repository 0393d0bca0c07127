// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TextCodec.h"

#include "document/LineWalk.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool Marked(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8WithMark || encoding == TextEncoding::Latin1WithMark;
}

QByteArray EncodeUtf16(const TextPieces& pieces, TextEncoding encoding) {
    qsizetype units = 0;
    pieces([&units](QStringView piece) { units += piece.size(); });
    const bool little = encoding == TextEncoding::Utf16LE;
    QByteArray bytes(2 * (units + 1), Qt::Uninitialized);
    char* out = bytes.data();
    auto put = [&out, little](char16_t unit) {
        *out++ = char(little ? unit & 0xFF : unit >> 8);
        *out++ = char(little ? unit >> 8 : unit & 0xFF);
    };
    put(0xFEFF);
    pieces([&put](QStringView piece) {
        for (QChar c : piece)
            put(c.unicode());
    });
    return bytes;
}

bool FitsLatin1(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// The bytes of the text in UTF-8, a lone surrogate counted as the three of a replacement.
qsizetype Utf8Size(QStringView text) {
    qsizetype size = text.size();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            continue;
        if (c < 0x800) {
            size += 1;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            size += 2;
            ++i;
        } else {
            size += 2;
        }
    }
    return size;
}

// Where the slice that starts at `at` ends: after the first line break from SliceSize bytes on.
qsizetype SliceEnd(QByteArrayView bytes, qsizetype at) {
    constexpr qsizetype SliceSize = 64 * 1024;
    return LineFrom(bytes, std::min(at + SliceSize, bytes.size())).Next();
}

} // namespace

QByteArrayView Utf8Mark() { return ByteOrderMark; }

std::optional<TextEncoding> Utf16MarkOf(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BE;
    return std::nullopt;
}

std::optional<QString> DecodeUtf16(QByteArrayView bytes, TextEncoding encoding) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // A second mark after the first is a character of the text.
    QStringDecoder utf16(encoding == TextEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                           : QStringDecoder::Utf16BE,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf16(bytes.sliced(2));
    if (utf16.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text;
}

bool DecodeUtf8Slices(QByteArrayView bytes, const std::function<void(QStringView)>& slice) {
    // Stateless: a sequence cut off at the end is an error, not silently held back. No sequence
    // spans a slice, since line break bytes never stand inside one. A U+FEFF that starts a slice
    // is text like any other character.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    std::vector<QChar> text;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = SliceEnd(bytes, at);
        const QByteArrayView part = bytes.sliced(at, end - at);
        text.resize(size_t(utf8.requiredSpace(part.size())));
        const QChar* textEnd = utf8.appendToBuffer(text.data(), part);
        if (utf8.hasError())
            return false;
        slice(QStringView(text.data(), textEnd));
        at = end;
    }
    return true;
}

TextEncoding DecodePieces(const BytePieces& pieces, const std::function<void(QStringView)>& slice,
                          const std::function<void()>& restart) {
    bool first = true;
    bool marked = false;
    bool valid = true;
    pieces([&](QByteArrayView piece) {
        if (!valid)
            return;
        if (std::exchange(first, false) && piece.startsWith(ByteOrderMark)) {
            marked = true;
            piece = piece.sliced(ByteOrderMark.size());
        }
        valid = DecodeUtf8Slices(piece, slice);
    });
    if (valid)
        return marked ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
    restart();
    first = true;
    pieces([&](QByteArrayView piece) {
        // The mark is no more text in Latin-1 than in UTF-8, so the header behind it is found.
        if (std::exchange(first, false) && marked)
            piece = piece.sliced(ByteOrderMark.size());
        for (qsizetype from = 0; from < piece.size();) {
            const qsizetype to = SliceEnd(piece, from);
            slice(QString::fromLatin1(piece.sliced(from, to - from)));
            from = to;
        }
    });
    return marked ? TextEncoding::Latin1WithMark : TextEncoding::Latin1;
}

QByteArray EncodePieces(const TextPieces& pieces, TextEncoding& encoding) {
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
        return EncodeUtf16(pieces, encoding);
    // One pass measures, so that the bytes are made in one buffer of their exact size.
    qsizetype latin1Size = 0;
    qsizetype utf8Size = 0;
    bool fitsLatin1 = true;
    pieces([&](QStringView piece) {
        latin1Size += piece.size();
        utf8Size += Utf8Size(piece);
        fitsLatin1 = fitsLatin1 && FitsLatin1(piece);
    });
    // Qt's Latin-1 encoder would put "?" for what it cannot hold, without reporting it.
    const bool latin1 =
        encoding == TextEncoding::Latin1 || encoding == TextEncoding::Latin1WithMark;
    if (latin1 && !fitsLatin1)
        encoding = Marked(encoding) ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
    if (latin1 && fitsLatin1) {
        const qsizetype mark = Marked(encoding) ? ByteOrderMark.size() : 0;
        QByteArray bytes(mark + latin1Size, Qt::Uninitialized);
        char* out = std::copy(ByteOrderMark.begin(), ByteOrderMark.begin() + mark, bytes.data());
        pieces([&out](QStringView piece) {
            for (QChar c : piece)
                *out++ = char(c.unicode());
        });
        return bytes;
    }
    // Half a character (a lone surrogate) has no UTF-8 form; it is never replaced silently.
    const bool marked = Marked(encoding);
    QByteArray bytes((marked ? ByteOrderMark.size() : 0) + utf8Size, Qt::Uninitialized);
    char* out = bytes.data();
    if (marked)
        out = std::copy(ByteOrderMark.begin(), ByteOrderMark.end(), out);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    pieces([&](QStringView piece) { out = utf8.appendToBuffer(out, piece); });
    if (utf8.hasError() || out != bytes.constEnd())
        throw Failure(Messages::CannotEncode());
    return bytes;
}
