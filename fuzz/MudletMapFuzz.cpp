// SPDX-License-Identifier: GPL-3.0-or-later
// Mudlet's JSON map reader: whatever the bytes, a map that holds together or a failure naming a
// line.

#include "WorldFuzz.h"
#include "world/MudletMap.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckMapReader(bytes, [&bytes] { return ReadMudletMap(bytes); });
    return 0;
}
