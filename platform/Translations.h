// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

// The program's translation for a locale, with Qt's and the script box's own in the same
// language, installed in the running application for as long as this lives. A locale the program
// has no translation for keeps every text English, Qt's too, so that one window speaks one
// language.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the program's translation, such as "de"; empty for English.
    const QString& Language() const { return language_; }

private:
    bool Install(const QLocale& locale, const QString& name, const QString& folder);

    QString language_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};
