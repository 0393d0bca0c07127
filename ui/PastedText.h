// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What pasted or dropped text becomes in the boxes. A box's own text keeps every character; only
// text brought in from elsewhere has its line breaks made the box's.

// Every CR LF, lone CR and lone LF made a '\n'; a line separator, paragraph separator or NEL stays
// inside its line, as in the script box.
QString NormalizedBreaks(QString text);
// Every such break, and every line or paragraph separator, made a space, for a box of one line.
QString OnOneLine(QString text);
