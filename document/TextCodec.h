// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

// UTF-8 with a byte-order mark is written back with it, so that the mark stays before the header.
enum class TextEncoding { Utf8, Utf8WithMark, Latin1 };

// Bytes given in pieces: calls `piece` with each of them in order, each ending after a line break
// (never between CR and LF) or at the end. It may be called again, and gives the same pieces.
using BytePieces = std::function<void(const std::function<void(QByteArrayView)>& piece)>;

// Decodes the bytes: UTF-8 when they are valid UTF-8, otherwise Latin-1, so that every byte
// survives. A leading byte-order mark marks the encoding and is not part of the text. The text
// comes in slices, each ending after a line break (CR LF, CR or LF, never cut in two) or at the
// end, given to `slice` in order, so that a large file is never held whole as text. Should the
// bytes turn out not to be UTF-8 part way, `restart` is called and every slice comes again.
TextEncoding DecodePieces(const BytePieces& pieces, const std::function<void(QStringView)>& slice,
                          const std::function<void()>& restart);

// Decodes valid UTF-8 in slices as DecodePieces does, a leading U+FEFF kept as a character. False
// at the first slice that is not valid UTF-8.
bool DecodeUtf8Slices(QByteArrayView bytes, const std::function<void(QStringView)>& slice);

// A text given in pieces: calls `piece` with each of them in order. It is called more than once.
using TextPieces = std::function<void(const std::function<void(QStringView)>& piece)>;
// Encodes the text the pieces make, without joining them first, in the given encoding; text that
// Latin-1 cannot hold is written as UTF-8 instead, and `encoding` then says so. Half a character
// (a lone surrogate) fails with a message.
QByteArray EncodePieces(const TextPieces& pieces, TextEncoding& encoding);
