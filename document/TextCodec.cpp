#include "document/TextCodec.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

DecodedText DecodeBytes(const QByteArray& bytes) {
    // Stateless: a sequence cut off at the end is an error, not silently held back.
    const bool marked = bytes.startsWith(ByteOrderMark);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(marked ? bytes.mid(ByteOrderMark.size()) : bytes);
    if (!utf8.hasError())
        return {std::move(text), marked ? TextEncoding::Utf8WithMark : TextEncoding::Utf8};
    return {QString::fromLatin1(bytes), TextEncoding::Latin1};
}

QByteArray EncodeText(const QString& text, TextEncoding& encoding) {
    if (encoding == TextEncoding::Latin1) {
        // Qt's Latin-1 encoder would put "?" for what it cannot hold, without reporting it.
        const bool fits =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
        if (fits)
            return text.toLatin1();
        encoding = TextEncoding::Utf8;
    }
    // Half a character (a lone surrogate) has no UTF-8 form; it is never replaced silently.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray bytes = utf8(text);
    if (utf8.hasError())
        throw Failure(QString::fromLatin1(Messages::CannotEncode));
    return encoding == TextEncoding::Utf8WithMark ? ByteOrderMark + bytes : bytes;
}
