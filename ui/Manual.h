// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The user's manual, built into the program as Markdown in each language it is written in: the
// one of the program's translation for the locale, so that it speaks as the window does, or
// English where there is none.
QString ManualMarkdown(const QLocale& locale = QLocale());
