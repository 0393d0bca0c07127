// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What pasted or dropped text becomes in the boxes. A box's own text keeps every character; only
// text brought in from elsewhere has its line breaks made the box's.

// Every CR LF, CR, LF, line separator and paragraph separator made a '\n'.
QString NormalizedBreaks(QString text);
// Every such break made a space, for a box of one line.
QString OnOneLine(QString text);
