#pragma once

#include <QByteArray>
#include <QString>

// UTF-8 with a byte-order mark is written back with it, so that the mark stays before the header.
enum class TextEncoding { Utf8, Utf8WithMark, Latin1 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// UTF-8 when the bytes are valid UTF-8, otherwise Latin-1, so that every byte survives.
// A leading byte-order mark marks the encoding and is not part of the text.
DecodedText DecodeBytes(const QByteArray& bytes);

// Encodes in the given encoding; text that Latin-1 cannot hold is written as UTF-8 instead,
// and `encoding` then says so. Half a character (a lone surrogate) fails with a message.
QByteArray EncodeText(const QString& text, TextEncoding& encoding);
