// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class ScriptBox;

// Asks for the line of the box to go to, from 1 to its number of lines, the caret's line
// offered; 0 when the user cancels.
int AskLineToGoTo(QWidget* parent, const ScriptBox& box);
