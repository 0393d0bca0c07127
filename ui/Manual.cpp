// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Manual.h"

#include <QFile>
#include <QTranslator>

namespace {

// The language the window speaks for the locale: that of the program's own translation, found
// as the window's is found, or empty for English.
QString WindowLanguage(const QLocale& locale) {
    QTranslator probe;
    if (!probe.load(locale, QStringLiteral("script-velkar"), QStringLiteral("_"),
                    QStringLiteral(":/i18n")))
        return QString();
    return QLocale::languageToCode(QLocale(probe.language()).language());
}

QString Read(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString ManualMarkdown(const QLocale& locale) {
    const QString language = WindowLanguage(locale);
    if (!language.isEmpty())
        if (const QString text = Read(QStringLiteral(":/manual/manual_%1.md").arg(language));
            !text.isEmpty())
            return text;
    return Read(QStringLiteral(":/manual/manual.md"));
}
