// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PastedText.h"

#include "document/LineWalk.h"

// Rejoins the lines of text holding a CR with '\n', and for a one-line box then turns the breaks
// into spaces.
QString NormalizedBreaks(QString text) {
    if (!text.contains(u'\r'))
        return text;
    QString normalized;
    normalized.reserve(text.size());
    for (const TextLine line : WalkLines(text)) {
        normalized += QStringView(text).sliced(line.start, line.Length());
        if (!line.Last())
            normalized += u'\n';
    }
    return normalized;
}

QString OnOneLine(QString text) {
    // Normalizing first makes a CR LF one space, not two: "a\r\nb" becomes "a\nb", then "a b".
    return NormalizedBreaks(std::move(text))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QChar::LineSeparator, QLatin1Char(' '))
        .replace(QChar::ParagraphSeparator, QLatin1Char(' '));
}
