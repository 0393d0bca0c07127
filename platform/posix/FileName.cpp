// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileName.h"

#include <QDir>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <unistd.h>

namespace {

// The one name in the folder that reads as `shown` once its undecodable bytes are U+FFFD.
QString MatchInFolder(const QString& folder, const QString& shown) {
    const QByteArray where = EncodeFileName(folder.isEmpty() ? QStringLiteral(".") : folder);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(where.constData()), ::closedir);
    if (!dir)
        return shown;
    QString found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QString name = DecodeFileName(entry->d_name);
        if (ShownFileName(name) == shown) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : shown;
}

} // namespace

QStringList ProgramArguments(int argc, const char* const argv[]) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << DecodeFileName(argv[k]);
    return arguments;
}

QString AbsoluteFileName(const QString& path) {
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    const std::unique_ptr<char, void (*)(void*)> here(::getcwd(nullptr, 0), std::free);
    if (!here)
        return QDir::cleanPath(path);
    return QDir::cleanPath(DecodeFileName(here.get()) + QLatin1Char('/') + path);
}

QString RecoveredFileName(const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter) ||
        ::access(EncodeFileName(path).constData(), F_OK) == 0)
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString recovered;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString& part = parts[k];
        const QString folder = recovered;
        if (k > 0)
            recovered += QLatin1Char('/');
        recovered +=
            part.contains(QChar::ReplacementCharacter)
                ? MatchInFolder(folder.isEmpty() && k > 0 ? QStringLiteral("/") : folder, part)
                : part;
    }
    return recovered;
}

QString FileNameOfUrl(const QUrl& url) {
    return DecodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}
