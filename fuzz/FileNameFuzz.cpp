// SPDX-License-Identifier: GPL-3.0-or-later
// File names: whatever bytes a name holds, decoding and encoding it gives the same bytes back, and
// the name a person reads holds no byte left undecoded.

#include "FuzzCheck.h"
#include "platform/FileName.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = DecodeFileName(bytes);
    FUZZ_CHECK(EncodeFileName(name) == bytes);
    FUZZ_CHECK(DecodeFileName(EncodeFileName(name)) == name);
    const QString shown = ShownFileName(name);
    FUZZ_CHECK(shown.size() == name.size());
    for (qsizetype k = 0; k < shown.size(); ++k)
        FUZZ_CHECK(EscapedByteAt(shown, k) < 0);
    // Valid UTF-8 is decoded as Qt decodes it.
    if (QString::fromUtf8(bytes).toUtf8() == bytes)
        FUZZ_CHECK(name == QString::fromUtf8(bytes));
    return 0;
}
