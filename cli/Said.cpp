// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Said.h"

#include "platform/Failure.h"

#include <QTextStream>

void Say(QTextStream& errors, const QString& message) {
    errors << ProgramName << ": " << message << '\n';
    errors.flush();
}

void SayFailure(QTextStream& errors, const Failure& failure) { Say(errors, failure.OneLine()); }

void SayUsageError(QTextStream& errors, const QString& message) {
    Say(errors, message);
    Say(errors,
        QStringLiteral("Try '%1 --help' for more information.").arg(QLatin1String(ProgramName)));
}
