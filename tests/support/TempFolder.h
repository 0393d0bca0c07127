// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for the files one test touches.
class TempFolder {
public:
    TempFolder();
    QString Path(const QString& name) const;
    QString Folder() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);
