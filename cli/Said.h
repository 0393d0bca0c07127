// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Failure;
class QTextStream;

// What the command line says on standard error, as its neighbours say it: each message after the
// program's name, a failure with its reason on the same line.
inline constexpr const char* ProgramName = "script-velkar";
void Say(QTextStream& errors, const QString& message);
void SayFailure(QTextStream& errors, const Failure& failure);
// Text as a terminal may be given it: each control character but tab, and each byte of a file
// name that is not UTF-8, written as \xNN, so that no script line or name can move the cursor,
// retitle the window or clear the screen.
QString Printable(const QString& text);
// Where saves of the file that did not finish left its old or its new bytes, said as every open
// of the file says it; nothing for standard input ("-").
void SaySaveLeftovers(QTextStream& errors, const QString& file);
// The status once all is said: success becomes 1 when anything said through `errors` did not
// reach standard error (a full disk, a closed stream), since nothing else is left to tell it.
int StatusOnceSaid(int status, QTextStream& errors);
// A wrong argument, and where to look for the right ones.
void SayUsageError(QTextStream& errors, const QString& message);
// Writes the text to standard output through `out` and flushes it; a write that fails (to a full
// disk, a closed stream) is said with its reason and gives false, never taken for done.
bool PrintOut(QTextStream& out, const QString& text, QTextStream& errors);
