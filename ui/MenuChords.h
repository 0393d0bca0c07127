// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

// Whether a key is typed with Alt or Meta and carries text: such a key asks for a menu, and when
// no menu or shortcut took it, it types nothing. AltGr is neither; what it gives is the layout's
// own character and types as any other.
bool IsMenuChord(const QKeyEvent* event);
