// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/BreakSplitter.h"

void BreakSplitter::Feed(QStringView text) {
    const qsizetype size = text.size();
    const QChar* chars = text.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        runs_.Append(tail_, text.sliced(start, i - start));
        tail_.clear();
        if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    tail_ += text.sliced(start);
}

RunWriter BreakSplitter::Finish() {
    runs_.Append(tail_);
    return std::move(runs_);
}
