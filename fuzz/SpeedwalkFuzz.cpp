// SPDX-License-Identifier: GPL-3.0-or-later
// The speedwalk reader on any text in every dialect: it reads the text or refuses it with a
// Failure, and what it reads, written in the same dialect, reads back as the same lines.

#include "FuzzCheck.h"
#include "platform/Failure.h"
#include "tools/Speedwalk.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Counts let a short text walk the most steps a speedwalk may; longer texts find no more.
    const QString text = SpeedwalkFromBytes(QByteArray(
        reinterpret_cast<const char*>(data), qsizetype(std::min<std::size_t>(size, 160))));
    for (const SpeedwalkNotation& notation : SpeedwalkNotations) {
        SpeedwalkLines read;
        try {
            read = ReadSpeedwalk(notation.dialect, text);
        } catch (const Failure& failure) {
            FUZZ_CHECK(!failure.Message().isEmpty() && !failure.Reason().isEmpty());
            continue;
        }
        FUZZ_CHECK(!read.lines.isEmpty() && read.lines.size() <= MostSpeedwalkSteps);
        for (const QString& line : read.lines)
            FUZZ_CHECK(!line.isEmpty() && !line.contains(u'\n') && !line.contains(u'\r'));
        const WrittenSpeedwalk written = WriteSpeedwalk(notation.dialect, read.lines, read.pairs);
        QStringList held;
        for (int k = 0; k < int(read.lines.size()); ++k)
            if (!std::binary_search(written.unheld.begin(), written.unheld.end(), k))
                held << read.lines[k];
        if (held.isEmpty())
            continue;
        FUZZ_CHECK(ReadSpeedwalk(notation.dialect, written.text).lines == held);
    }
    return 0;
}
