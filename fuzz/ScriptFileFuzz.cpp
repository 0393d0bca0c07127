// SPDX-License-Identifier: GPL-3.0-or-later
// The script file reader: whatever the bytes, reading gives a script or a message, and what is
// read, composed and read again gives the same comment, script and encoding; read straight into
// the script box they give the same. Behind any
// byte-order mark, UTF-8's or UTF-16's, the header line is found whatever follows it.

#include "FuzzCheck.h"
#include "document/ScriptFile.h"
#include "document/Utf8Script.h"
#include "platform/Failure.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

const QString Path = QStringLiteral("/fuzz/input.vlk");

std::optional<ScriptFile> Read(const QByteArray& bytes) {
    try {
        return ScriptFileFromBytes(bytes, Path);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

void RoundTrips(const ScriptFile& first) {
    // Composed from the runs or from the whole text, the bytes are the same.
    TextEncoding encoding = first.encoding;
    TextEncoding fromText = first.encoding;
    const QByteArray written = FileBytes(first.comment, first.script, encoding);
    FUZZ_CHECK(written == FileBytes(first.comment, first.script.Text(), fromText));
    FUZZ_CHECK(encoding == first.encoding && fromText == first.encoding);
    const std::optional<ScriptFile> again = Read(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->comment == first.comment);
    FUZZ_CHECK(again->script.Text() == first.script.Text());
    FUZZ_CHECK(again->encoding == first.encoding);
}

// Read straight into the script box, in pieces each ending after a line break, the bytes give
// what reading them as a script and encoding it for the box gives, or fail as it does.
void GoIntoTheBoxAsRead(const QByteArray& bytes, const std::optional<ScriptFile>& read) {
    if (Utf16MarkOf(bytes))
        return;
    const BytePieces pieces = [&bytes](const std::function<void(QByteArrayView)>& piece) {
        qsizetype start = 0;
        for (qsizetype at = 0; at < bytes.size(); ++at) {
            const bool end =
                bytes[at] == '\n' ||
                (bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n'));
            if (end) {
                piece(QByteArrayView(bytes).sliced(start, at + 1 - start));
                start = at + 1;
            }
        }
        if (start < bytes.size())
            piece(QByteArrayView(bytes).sliced(start));
    };
    QByteArray box;
    std::optional<ScriptFileHead> head;
    try {
        // Lines as long as the text: the box's limit on a line is no part of what is compared.
        head = ScriptPiecesForBox(
            pieces, Path, [&box](QByteArrayView piece) { box += piece; }, MemoCapacity,
            MemoCapacity);
    } catch (const Failure&) {
        FUZZ_CHECK(box.isEmpty());
    }
    FUZZ_CHECK(head.has_value() == read.has_value());
    if (!read)
        return;
    QByteArray encoded;
    EncodeUtf8Script(read->script, [&encoded](QByteArrayView piece) { encoded += piece; });
    FUZZ_CHECK(box == encoded);
    FUZZ_CHECK(head->comment == read->comment && head->encoding == read->encoding &&
               head->headerLines == read->headerLines);
}

// The bytes behind a mark and a header line: read at all, they are read with that header.
void KeepsTheHeaderBehind(const QByteArray& mark, const QByteArray& header, const QByteArray& rest,
                          std::initializer_list<TextEncoding> forms) {
    const std::optional<ScriptFile> file = Read(mark + header + rest);
    if (!file)
        return;
    FUZZ_CHECK(file->comment == QStringLiteral("hdr"));
    FUZZ_CHECK(std::find(forms.begin(), forms.end(), file->encoding) != forms.end());
    RoundTrips(*file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ScriptFile> first = Read(bytes);
    if (first)
        RoundTrips(*first);
    GoIntoTheBoxAsRead(bytes, first);
    KeepsTheHeaderBehind("\xEF\xBB\xBF", "#hdr\r\n", bytes,
                         {TextEncoding::Utf8WithMark, TextEncoding::Latin1WithMark});
    const QString header = QStringLiteral("#hdr\r\n");
    KeepsTheHeaderBehind("\xFF\xFE", QStringEncoder(QStringEncoder::Utf16LE)(header), bytes,
                         {TextEncoding::Utf16LE});
    KeepsTheHeaderBehind("\xFE\xFF", QStringEncoder(QStringEncoder::Utf16BE)(header), bytes,
                         {TextEncoding::Utf16BE});
    return 0;
}
