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
// A wrong argument, and where to look for the right ones.
void SayUsageError(QTextStream& errors, const QString& message);
