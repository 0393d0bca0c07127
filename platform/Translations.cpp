// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Where Qt's own translations are: beside the program in a folder of their own, as the Windows
// program is laid out, else where Qt was installed.
QStringList QtFolders() {
    const QString installed = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#ifdef Q_OS_WIN
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"), installed};
#else
    return {installed};
#endif
}

} // namespace

Translations::Translations(const QLocale& locale) {
    // The program's own are built in, under the resource prefix the build gives them.
    if (!Install(locale, QStringLiteral("script-velkar"), QStringLiteral(":/i18n")))
        return;
    language_ = installed_.back()->language();
    const QLocale chosen(language_);
    for (const QString& name : {QStringLiteral("qtbase"), QStringLiteral("qscintilla")})
        for (const QString& folder : QtFolders())
            if (Install(chosen, name, folder))
                break;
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
