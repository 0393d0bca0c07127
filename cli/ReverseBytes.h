// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Reverse Script on a file's bytes, for the command line's `--apply reverse` alone: the bytes the
// reading, the tool and the writing make of a file of UTF-8 lines with a "#" header, made from
// the bytes themselves, the lines compared with the swap table and turned round as bytes. None
// for any other file (a mark, UTF-16, Latin-1, a NUL byte, no header, no line, a large one),
// which goes the whole way through the text instead.
std::optional<QByteArray> ReversedFileBytes(QByteArrayView bytes);
// The largest file so reversed: far within what the box takes, whatever the bytes, each byte one
// UTF-16 unit at most and each break two.
inline constexpr qsizetype BytesReversedUpTo = 64 * 1024 * 1024;

// The same from the file at `path` into the file at `target`, read backwards a piece of `piece`
// bytes at a time and written as it is made, so that neither file is held whole; false, with
// nothing written, for any file ReversedFileBytes gives none for.
bool WriteReversedFile(const QString& path, const QString& target, qsizetype piece = 256 * 1024);

// The bytes of a regular file of at most `limit` bytes; none when it is anything else or cannot
// be read, which the whole way then reports.
std::optional<QByteArray> SmallRegularFile(const QString& path, qsizetype limit);
