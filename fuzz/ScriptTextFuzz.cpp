// SPDX-License-Identifier: GPL-3.0-or-later
// ScriptText against the naive reference, operation by operation: each byte pair of the input
// picks an operation, a line and a piece of text.

#include "FuzzCheck.h"
#include "NaiveText.h"
#include "document/ScriptText.h"

#include <QStringList>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QStringList pieces = {QString(),
                                       QStringLiteral("a"),
                                       QStringLiteral("move n"),
                                       QStringLiteral("\r\n"),
                                       QStringLiteral("\r"),
                                       QStringLiteral("\n"),
                                       QStringLiteral("put w"),
                                       QStringLiteral("\r\n\r\n")};
    ScriptText text;
    NaiveText naive;
    int notified = 0;
    text.SetChangeListener([&notified] { ++notified; });
    for (std::size_t at = 0; at + 1 < size; at += 2) {
        const int operation = data[at] % 4;
        const int k = int(data[at] / 4) % (naive.Runs() + 2) - 1;
        const QString piece = pieces[data[at + 1] % pieces.size()] +
                              pieces[(data[at + 1] / pieces.size()) % pieces.size()];
        const QString before = naive.text;
        notified = 0;
        switch (operation) {
        case 0:
            text.Put(k, piece);
            naive.Put(k, piece);
            break;
        case 1:
            text.Insert(k, piece);
            naive.Insert(k, piece);
            break;
        case 2:
            text.Delete(k);
            naive.Delete(k);
            break;
        default:
            text.SetText(piece + before.left(k < 0 ? 0 : k));
            naive.text = piece + before.left(k < 0 ? 0 : k);
            break;
        }
        FUZZ_CHECK(notified == (naive.text == before ? 0 : 1));
        FUZZ_CHECK(text.Text() == naive.text);
        FUZZ_CHECK(text.Count() == naive.Count());
        const QStringList runs = naive.text.split(CrLf);
        for (int line = 0; line < int(runs.size()); ++line)
            FUZZ_CHECK(text.Line(line) == runs[line]);
    }
    return 0;
}
