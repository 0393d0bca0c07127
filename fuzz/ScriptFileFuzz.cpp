// SPDX-License-Identifier: GPL-3.0-or-later
// The script file reader: whatever the bytes, reading gives a script or a message, and what is
// read, composed and read again gives the same comment, script and encoding. Behind any
// byte-order mark, UTF-8's or UTF-16's, the header line is found whatever follows it.

#include "FuzzCheck.h"
#include "document/ScriptFile.h"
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
    if (const std::optional<ScriptFile> first = Read(bytes))
        RoundTrips(*first);
    KeepsTheHeaderBehind("\xEF\xBB\xBF", "#hdr\r\n", bytes,
                         {TextEncoding::Utf8WithMark, TextEncoding::Latin1WithMark});
    const QString header = QStringLiteral("#hdr\r\n");
    KeepsTheHeaderBehind("\xFF\xFE", QStringEncoder(QStringEncoder::Utf16LE)(header), bytes,
                         {TextEncoding::Utf16LE});
    KeepsTheHeaderBehind("\xFE\xFF", QStringEncoder(QStringEncoder::Utf16BE)(header), bytes,
                         {TextEncoding::Utf16BE});
    return 0;
}
