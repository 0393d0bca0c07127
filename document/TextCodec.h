// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// A byte-order mark a file began with is written back with it, so that the mark stays before the
// header; UTF-16 files always have one, since without it they cannot be told from binary data.
enum class TextEncoding { Utf8, Utf8WithMark, Latin1, Latin1WithMark, Utf16LE, Utf16BE };

// The UTF-8 byte-order mark.
QByteArrayView Utf8Mark();
// The UTF-16 encoding whose byte-order mark the bytes begin with.
std::optional<TextEncoding> Utf16MarkOf(QByteArrayView bytes);
// The text of UTF-16 bytes that begin with their mark (not part of the text); nothing when they
// are not whole UTF-16: an odd count of bytes, or half a character.
std::optional<QString> DecodeUtf16(QByteArrayView bytes, TextEncoding encoding);

// Bytes given in pieces: calls `piece` with each of them in order, each ending after a line break
// (never between CR and LF) or at the end. It may be called again, and gives the same pieces.
using BytePieces = std::function<void(const std::function<void(QByteArrayView)>& piece)>;

// Decodes the bytes: UTF-8 when they are valid UTF-8, otherwise Latin-1, so that every byte
// survives. A leading UTF-8 byte-order mark marks the encoding and is not part of the text, in
// either decoding. The text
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
// Latin-1 cannot hold is written as UTF-8 instead (with the mark it had), and `encoding` then
// says so. Half a character (a lone surrogate) fails with a message, but for UTF-16, which holds
// it as it is.
QByteArray EncodePieces(const TextPieces& pieces, TextEncoding& encoding);
