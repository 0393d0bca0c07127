// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one failure type: it carries the message shown to the user, exactly as worded, and what
// lies behind it: the system's reason and the full path of the file it concerns, where known.
class Failure : public std::exception {
public:
    explicit Failure(QString message, QString reason = QString(), QString path = QString());

    const QString& Message() const { return message_; }
    const QString& Reason() const { return reason_; }
    const QString& Path() const { return path_; }
    // The reason and the full path, a line each, for an error box's details; empty when neither
    // is known.
    QString Detail() const;
    // The message with the reason on the same line, for the command line.
    QString OneLine() const;
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString reason_;
    QString path_;
    QByteArray utf8_;
};

// A failure of a file operation: the message, the reason errno gives, and the file's full path.
Failure FileFailure(QString message, const QString& path, int error);
// The system's wording of an errno value ("No such file or directory").
QString SystemReason(int error);
