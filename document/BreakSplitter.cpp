// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/BreakSplitter.h"

#include "document/LineWalk.h"

void BreakSplitter::Feed(QStringView text) {
    for (const TextLine line : WalkLines(text)) {
        const QStringView part = text.sliced(line.start, line.Length());
        if (line.Last()) {
            tail_ += part;
            return;
        }
        runs_.Append(tail_, part);
        tail_.clear();
    }
}

RunWriter BreakSplitter::Finish() {
    runs_.Append(tail_);
    return std::move(runs_);
}
