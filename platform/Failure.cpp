// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Failure.h"

#include "platform/FileName.h"

#include <QCoreApplication>
#include <cstring>

Failure::Failure(QString message, QString reason, QString path)
    : message_(std::move(message)), reason_(std::move(reason)), path_(std::move(path)),
      utf8_(message_.toUtf8()) {}

QString Failure::Detail() const {
    QStringList lines;
    if (!reason_.isEmpty())
        //: In an error box's details: %1 is the system's reason.
        lines << QCoreApplication::translate("Failure", "Reason: %1").arg(reason_);
    if (!path_.isEmpty())
        //: In an error box's details: %1 is the full path of the file.
        lines << QCoreApplication::translate("Failure", "File: %1").arg(path_);
    return lines.join(QLatin1Char('\n'));
}

QString Failure::OneLine() const {
    return reason_.isEmpty() ? message_ : message_ + QStringLiteral(": ") + reason_;
}

Failure FileFailure(QString message, const QString& path, int error) {
    return Failure(std::move(message), SystemReason(error), AbsoluteFileName(path));
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
