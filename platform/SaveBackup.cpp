// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveBackup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

namespace {

// The same file by whatever name it was reached.
QString WholePath(const QString& path) {
    const QFileInfo info(path);
    // Links are resolved here, so a file reached through a link and by its own name gets the same
    // backup name. The canonical path is empty for a file that does not exist, hence the fallback.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString Numbered(const QString& first, int number) {
    return number < 2 ? first : first + QStringLiteral("-%1").arg(number);
}

} // namespace

QString SaveBackupPath(const QString& path, bool besideTheFile) {
    const QString whole = WholePath(path);
    const QFileInfo info(whole);
    if (besideTheFile)
        return info.absolutePath() + QLatin1Char('/') + info.fileName() +
               QStringLiteral(".velkar-backup");
    // The hash of the whole path keeps files of the same name in different folders apart in the
    // one cache folder.
    const QByteArray hash =
        QCryptographicHash::hash(whole.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/script-velkar/backups/") + QString::fromLatin1(hash) +
           QLatin1Char('-') + info.fileName();
}

QString FreeSaveBackupPath(const QString& path, bool besideTheFile) {
    const QString first = SaveBackupPath(path, besideTheFile);
    int number = 1;
    // With the first name and its "-2" form taken, the loop stops at 3 and the result ends in
    // "-3".
    while (QFileInfo::exists(Numbered(first, number)))
        ++number;
    return Numbered(first, number);
}

QStringList LeftSaveBackups(const QString& path) {
    QStringList left;
    for (bool beside : {true, false}) {
        const QFileInfo first(SaveBackupPath(path, beside));
        // The file name is escaped because its dots would otherwise match any character.
        const QRegularExpression copy(
            QStringLiteral("^%1(?:-([0-9]+))?$").arg(QRegularExpression::escape(first.fileName())));
        std::vector<std::pair<int, QString>> found;
        // Hidden entries are listed too, since the backup of a dot file starts with a dot itself.
        for (const QString& name : QDir(first.absolutePath()).entryList(QDir::Files | QDir::Hidden))
            if (const QRegularExpressionMatch match = copy.match(name); match.hasMatch())
                found.emplace_back(match.captured(1).toInt(),
                                   first.absolutePath() + QLatin1Char('/') + name);
        // Sorted by number, not text, so "-10" follows "-2"; the plain name captures nothing,
        // counts as 0 and comes first.
        std::sort(found.begin(), found.end());
        for (const auto& entry : found)
            left << entry.second;
    }
    return left;
}
