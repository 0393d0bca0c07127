// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Said.h"

#include "platform/Failure.h"

#include <QCoreApplication>
#include <QTextStream>

void Say(QTextStream& errors, const QString& message) {
    errors << ProgramName << ": " << message << '\n';
    errors.flush();
}

void SayFailure(QTextStream& errors, const Failure& failure) { Say(errors, failure.OneLine()); }

void SayUsageError(QTextStream& errors, const QString& message) {
    Say(errors, message);
    Say(errors,
        //: After a usage error; %1 is the program's name.
        QCoreApplication::translate("Said", "Try '%1 --help' for more information.")
            .arg(QLatin1String(ProgramName)));
}
