// SPDX-License-Identifier: GPL-3.0-or-later
// The TinTin++ map reader: whatever the text, a map that holds together or a failure naming a
// line.

#include "WorldFuzz.h"
#include "world/TinTinMap.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // As the file reader sees it: its first line made "C" where it is not, so that the rest is
    // read whatever it holds.
    const QString text = QString::fromLatin1(bytes);
    const QString map = IsTinTinMap(text) ? text : QStringLiteral("C 1\n") + text;
    CheckMapReader(map.toLatin1(), [&map] { return ReadTinTinMap(map); });
    return 0;
}
