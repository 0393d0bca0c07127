// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reads every byte of a file; fails with "Cannot open file" naming the path.
QByteArray ReadWholeFile(const QString& path);

// Replaces a file's content in one step: a failed write leaves the old file as it was. The file
// keeps its mode, owner, group and other names (hard links).
// Fails with "Cannot create file" when the file cannot be created, "Stream write error" after.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
