// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/BoxFile.h"

#include "document/BreakScan.h"
#include "platform/AtomicFile.h"

#include <cstring>

namespace {

// How much of the box is taken, and written, at a time.
constexpr qsizetype PieceSize = 4 << 20;

// The lines, which hold no CR, put out with CR LF breaks; false at a CR.
bool PutCrLf(QByteArrayView lines, QByteArray& out) {
    qsizetype used = out.size();
    // Every LF may become two bytes.
    out.resize(used + 2 * lines.size());
    char* to = out.data() + used;
    const char* end = lines.data() + lines.size();
    for (const char* from = lines.data(); from != end;) {
        const char* lf = FindLineBreak(from, end);
        std::memcpy(to, from, size_t(lf - from));
        to += lf - from;
        if (lf == end)
            break;
        if (*lf == '\r')
            return false;
        *to++ = '\r';
        *to++ = '\n';
        from = lf + 1;
    }
    out.resize(to - out.data());
    return true;
}

} // namespace

bool ComposeFileFromBox(const QString& header, qsizetype size, const BoxPieces& pieces,
                        const QString& target, TextEncoding encoding) {
    if ((encoding != TextEncoding::Utf8 && encoding != TextEncoding::Utf8WithMark) ||
        !header.isValidUtf16())
        return false;
    return WriteFileAtomically(target, [&](const std::function<void(QByteArrayView)>& write) {
        QByteArray out;
        if (encoding == TextEncoding::Utf8WithMark)
            out += "\xEF\xBB\xBF";
        out += '#' + header.toUtf8() + "\r\n";
        // The stretch of a line that a piece ended in, taken with the next, so that every piece
        // checked is whole characters.
        QByteArray carried;
        for (qsizetype from = 0; from < size;) {
            QByteArray piece = carried + pieces(from, PieceSize);
            // A box that ends before its size is not written from.
            if (piece.size() == carried.size())
                return false;
            from += piece.size() - carried.size();
            const qsizetype whole = from >= size ? piece.size() : piece.lastIndexOf('\n') + 1;
            const QByteArrayView lines = QByteArrayView(piece).first(whole);
            if (!lines.isValidUtf8() || !PutCrLf(lines, out))
                return false;
            carried = piece.sliced(whole);
            if (out.size() >= PieceSize) {
                write(out);
                out.clear();
            }
        }
        write(out);
        return true;
    });
}
