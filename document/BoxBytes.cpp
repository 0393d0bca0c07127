// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/BoxBytes.h"

#include "document/BreakScan.h"
#include "document/LineWalk.h"
#include "document/Utf8Script.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

constexpr size_t BufferSize = 1024 * 1024;

} // namespace

BoxBytes::BoxBytes(From from, std::function<void(QByteArrayView)> out)
    : from_(from), out_(std::move(out)), buffer_(out_ ? BufferSize : 0) {}

bool BoxBytes::Take(QByteArrayView piece) {
    if (piece.isEmpty())
        return true;
    if (from_ == From::Utf8 && !piece.isValidUtf8())
        return false;
    // The LF of a CR LF whose CR ended the piece before.
    if (std::exchange(afterCr_, false) && piece.startsWith('\n'))
        piece = piece.sliced(1);
    afterCr_ = piece.endsWith('\r');
    for (const TextLine line : WalkLines(piece)) {
        // The script's lines of UTF-8 are taken all at once.
        if (line_ == Line::Script && from_ == From::Utf8) {
            TakeScript(piece.data() + line.start, piece.data() + piece.size());
            break;
        }
        TakeText(piece.data() + line.start, piece.data() + line.end);
        if (line.Last())
            break;
        ++breaks_;
        lineUnits_ = 0;
        if (line_ == Line::Script) {
            static constexpr char Lf = '\n';
            Put(&Lf, &Lf + 1);
        } else {
            line_ = Line::Script;
        }
    }
    return true;
}

void BoxBytes::TakeScript(const char* from, const char* to) {
    qsizetype breakBytes = 0;
    BreakFinder breaks(from, to);
    for (const char* start = from;;) {
        const char* end = breaks.Next(start);
        const qsizetype bytes = end - start;
        // The units of the line's last stretch are carried into the next piece.
        if (end == to || lineUnits_ + bytes > longest_.units) {
            lineUnits_ += Utf16Units(QByteArrayView(start, end));
            if (lineUnits_ > longest_.units)
                longest_ = {breaks_ + 1, lineUnits_};
        }
        if (end == to) {
            Put(start, end);
            break;
        }
        PutLine(start, end, to);
        ++breaks_;
        lineUnits_ = 0;
        const qsizetype length = *end == '\r' && end + 1 != to && end[1] == '\n' ? 2 : 1;
        breakBytes += length;
        start = end + length;
    }
    units_ += Utf16Units(QByteArrayView(from, to)) - breakBytes;
}

void BoxBytes::PutLine(const char* from, const char* to, const char* readable) {
    if (!out_)
        return;
    // A short line is copied as sixteen bytes at once, where they may be read and written, and
    // its break, whatever it was, is put out as an LF.
    constexpr size_t Block = 16;
    const auto bytes = size_t(to - from);
    if (bytes <= Block && size_t(readable - from) >= Block && BufferSize - used_ > Block) {
        std::memcpy(buffer_.data() + used_, from, Block);
        used_ += bytes;
        buffer_[used_++] = '\n';
        return;
    }
    static constexpr char Lf = '\n';
    Put(from, to);
    Put(&Lf, &Lf + 1);
}

void BoxBytes::TakeText(const char* from, const char* to) {
    if (from == to)
        return;
    if (line_ == Line::First) {
        headed_ = *from == '#';
        line_ = headed_ ? Line::Header : Line::Script;
    }
    const qsizetype units =
        from_ == From::Latin1 ? qsizetype(to - from) : Utf16Units(QByteArrayView(from, to));
    units_ += units;
    if (line_ == Line::Header) {
        header_.append(from, to - from);
        return;
    }
    lineUnits_ += units;
    if (lineUnits_ > longest_.units)
        longest_ = {breaks_ + 1, lineUnits_};
    if (!out_)
        return; // only measured: nothing to turn into UTF-8
    if (from_ == From::Utf8) {
        Put(from, to);
        return;
    }
    for (const char* c = from; c != to; ++c) {
        const auto byte = uint8_t(*c);
        const char two[] = {char(0xC0 | byte >> 6), char(0x80 | (byte & 0x3F))};
        if (byte < 0x80)
            Put(c, c + 1);
        else
            Put(two, two + 2);
    }
}

void BoxBytes::Put(const char* from, const char* to) {
    if (!out_)
        return;
    // Most stretches are a short line that fits in what is left of the buffer.
    if (size_t(to - from) < BufferSize - used_) {
        std::memcpy(buffer_.data() + used_, from, size_t(to - from));
        used_ += size_t(to - from);
        return;
    }
    while (from != to) {
        const size_t count = std::min(size_t(to - from), BufferSize - used_);
        std::memcpy(buffer_.data() + used_, from, count);
        used_ += count;
        from += count;
        if (used_ == BufferSize)
            Flush();
    }
}

void BoxBytes::Flush() {
    if (used_ > 0)
        out_(QByteArrayView(buffer_.data(), qsizetype(used_)));
    used_ = 0;
}

void BoxBytes::Finish() { Flush(); }

std::optional<QString> BoxBytes::Comment() const {
    if (!headed_)
        return std::nullopt;
    const QByteArrayView text = QByteArrayView(header_).sliced(header_.isEmpty() ? 0 : 1);
    if (from_ == From::Latin1)
        return QString::fromLatin1(text);
    // A U+FEFF right after the "#" is a character of the comment, not a mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return QString(utf8(text));
}
