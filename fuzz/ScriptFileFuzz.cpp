// SPDX-License-Identifier: GPL-3.0-or-later
// The script file reader: whatever the bytes, reading gives a script or a message, and what is
// read, composed and read again gives the same comment, script and encoding.

#include "FuzzCheck.h"
#include "document/ScriptFile.h"
#include "platform/Failure.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = QStringLiteral("/fuzz/input.vlk");
    ScriptFile first;
    try {
        first = ScriptFileFromBytes(bytes, path);
    } catch (const Failure&) {
        return 0;
    }
    // Composed from the runs or from the whole text, the bytes are the same.
    TextEncoding encoding = first.encoding;
    TextEncoding fromText = first.encoding;
    const QByteArray written = FileBytes(first.comment, first.script, encoding);
    FUZZ_CHECK(written == FileBytes(first.comment, first.script.Text(), fromText));
    FUZZ_CHECK(encoding == first.encoding && fromText == first.encoding);
    const ScriptFile again = ScriptFileFromBytes(written, path);
    FUZZ_CHECK(again.comment == first.comment);
    FUZZ_CHECK(again.script.Text() == first.script.Text());
    FUZZ_CHECK(again.encoding == first.encoding);
    return 0;
}
