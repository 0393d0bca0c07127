// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>
#include <string>

// Reverse Script on a file's bytes, for the command line's `--apply reverse` alone: the bytes the
// reading, the tool and the writing make of a file of UTF-8 lines with a "#" header, made from
// the bytes themselves, the lines compared with the grammar and turned round as bytes. The
// file is read backwards a piece at a time and the bytes given out as they are made, so that it
// is never held whole. Any other file (a mark, UTF-16, Latin-1, a NUL byte, no header, no line,
// a large one) goes the whole way through the text instead.
class ReversedFile {
public:
    explicit ReversedFile(const QString& path, qsizetype piece = 256 * 1024);

    // Whether the file's header and size let it be reversed on its bytes; its lines are seen
    // only as they are read.
    bool Fits() const { return fits_; }
    // Gives the reversed file's bytes to `write` in order, a piece at a time; false as soon as a
    // piece shows a byte no UTF-8 file holds, whatever was given by then.
    bool Write(const std::function<void(QByteArrayView)>& write) const;
    // Whether Write would give the whole file, read through without making anything.
    bool Check() const;

private:
    bool Walk(const std::function<void(QByteArrayView)>* write) const;

    // Read at the places a walk needs, which moves its position alone.
    mutable QFile file_;
    qsizetype piece_;
    size_t size_ = 0;
    std::string header_;
    size_t scriptStart_ = 0;
    bool fits_ = false;
};

// The largest file so reversed: far within what the box takes, whatever the bytes, each byte one
// UTF-16 unit at most and each break two.
inline constexpr qsizetype BytesReversedUpTo = 64 * 1024 * 1024;
