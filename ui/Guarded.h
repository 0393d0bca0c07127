// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class EditorQuestions;

// The one handler of the window's failures: runs a command, and a failure it throws ends it and
// is shown in the error box, its reason in the message and again, with the file, in the details.
// True when the command ran through.
bool Guarded(EditorQuestions& questions, const std::function<void()>& command);
