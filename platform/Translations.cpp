// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Loads the program's own translation first, and the language found there decides which library
// translations follow; if that fails, nothing is installed and language_ stays empty.
Translations::Translations(const QLocale& locale) {
    // The program's own are built in, under the resource prefix the build gives them.
    if (!Install(locale, QStringLiteral("script-velkar"), QStringLiteral(":/i18n")))
        return;
    // Taken from the loaded file, not from `locale`: a request for de_AT may be met by a plain de
    // file.
    language_ = installed_.back()->language();
    const QLocale chosen(language_);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Results are ignored, so one missing library translation doesn't stop the other.
    for (const QString& name : {QStringLiteral("qtbase"), QStringLiteral("qscintilla")})
        Install(chosen, name, qtFolder);
}

Translations::~Translations() {
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translations::Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    // Only installed translators are kept, for the destructor to remove; a failed one is freed on
    // return.
    installed_.push_back(std::move(translator));
    return true;
}
