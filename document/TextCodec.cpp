#include "document/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

DecodedText DecodeBytes(const QByteArray& bytes) {
    // Stateless: a sequence cut off at the end is an error, not silently held back.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return {std::move(text), TextEncoding::Utf8};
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
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return utf8(text);
}
