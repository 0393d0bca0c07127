// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PastedText.h"

// Replaces CR LF before lone CR, as the other order would make two breaks of one.
QString NormalizedBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// CR LF thus gives one space, not two.
QString OnOneLine(QString text) {
    return NormalizedBreaks(std::move(text)).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
