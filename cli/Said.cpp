// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Said.h"

#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/SaveLeftovers.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cerrno>
#include <cstdio>

QString Printable(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k].unicode();
        const int byte = (unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit < 0xA0)
                             ? int(unit)
                             : EscapedByteAt(text, k);
        if (byte >= 0)
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        else
            shown += text[k];
    }
    return shown;
}

void Say(QTextStream& errors, const QString& message) {
    errors << ProgramName << ": " << Printable(message) << '\n';
    errors.flush();
}

void SayFailure(QTextStream& errors, const Failure& failure) { Say(errors, failure.OneLine()); }

void SaySaveLeftovers(QTextStream& errors, const QString& file) {
    if (file == QLatin1String("-"))
        return;
    for (const QString& note : SaveLeftoverNotes(file))
        Say(errors, note);
}

int StatusOnceSaid(int status, QTextStream& errors) {
    // The stream's own writes alone: what Qt or a library wrote past it is not the program's to
    // answer for.
    errors.flush();
    return status == 0 && errors.status() != QTextStream::Ok ? 1 : status;
}

void SayUsageError(QTextStream& errors, const QString& message) {
    Say(errors, message);
    Say(errors,
        //: After a usage error; %1 is the program's name.
        QCoreApplication::translate("Said", "Try '%1 --help' for more information.")
            .arg(QLatin1String(ProgramName)));
}

bool PrintOut(QTextStream& out, const QString& text, QTextStream& errors) {
    errno = 0;
    out << text;
    out.flush();
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    //: %1 is the system's reason, such as "No space left on device".
    Say(errors, QCoreApplication::translate("main", "Cannot write to standard output: %1")
                    .arg(SystemReason(errno != 0 ? errno : EIO)));
    return false;
}
