#pragma once

#include <QByteArray>
#include <QString>

enum class TextEncoding { Utf8, Latin1 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// UTF-8 when the bytes are valid UTF-8, otherwise Latin-1, so that every byte survives.
// A leading byte-order mark stays in the text as a character.
DecodedText DecodeBytes(const QByteArray& bytes);

// Encodes in the given encoding; text that Latin-1 cannot hold is written as UTF-8 instead,
// and `encoding` then says so.
QByteArray EncodeText(const QString& text, TextEncoding& encoding);
