// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class EditorQuestions;

// Opens the program's manual page in the desktop's viewer; where the desktop cannot, says how to
// read it.
void ShowManual(EditorQuestions& questions);
