// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveBackup.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The same file by whatever name it was reached.
QString WholePath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QString SaveBackupPath(const QString& path, bool besideTheFile) {
    const QString whole = WholePath(path);
    const QFileInfo info(whole);
    if (besideTheFile)
        return info.absolutePath() + QLatin1Char('/') + info.fileName() +
               QStringLiteral(".velkar-backup");
    const QByteArray hash =
        QCryptographicHash::hash(whole.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/script-velkar/backups/") + QString::fromLatin1(hash) +
           QLatin1Char('-') + info.fileName();
}

QString LeftSaveBackup(const QString& path) {
    for (bool beside : {true, false}) {
        const QString backup = SaveBackupPath(path, beside);
        if (QFileInfo(backup).isFile())
            return backup;
    }
    return QString();
}
