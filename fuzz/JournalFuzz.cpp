// SPDX-License-Identifier: GPL-3.0-or-later
// The journal reader and its replay: whatever the bytes, reading gives the records or a message,
// the records written again read the same, and replaying them keeps the text UTF-8 without ever
// reaching outside it.

#include "FuzzCheck.h"
#include "files/Journal.h"
#include "files/JournalReplay.h"
#include "platform/Failure.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Journal::Contents contents;
    try {
        contents = Journal::Read(bytes);
    } catch (const Failure&) {
        return 0;
    }
    QByteArray written = Journal::HeaderRecord(contents.identity);
    if (contents.base)
        written += Journal::BaseRecord(*contents.base);
    for (const Journal::Edit& edit : contents.edits)
        written += Journal::EditRecord(edit);
    const Journal::Contents again = Journal::Read(written);
    FUZZ_CHECK(!again.cutShort);
    FUZZ_CHECK(again.identity.path == contents.identity.path);
    FUZZ_CHECK(again.base == contents.base);
    FUZZ_CHECK(again.edits.size() == contents.edits.size());
    // A tool run on a long text would be the script's size, not the journal's: edits alone here.
    std::vector<Journal::Edit> edits;
    for (const Journal::Edit& edit : contents.edits)
        if (edit.kind != Journal::Edit::Tool)
            edits.push_back(edit);
    Replayed replayed(QByteArray("move n\nput w\n"), QString());
    Replay(replayed, edits);
    FUZZ_CHECK(replayed.text.isValidUtf8());
    return 0;
}
