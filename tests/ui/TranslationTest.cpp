// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include "TempFolder.h"
#include "tools/ToolTable.h"
#include "ui/About.h"
#include "ui/Main.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// The key a caption's "&" marks, or a null character.
QChar AccessKey(const QString& caption) {
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&'))
            continue;
        if (caption[at + 1] != QLatin1Char('&'))
            return caption[at + 1].toLower();
        ++at;
    }
    return {};
}

// Each item of the menu, or of the bar, has an access key of its own; the list says which not.
QStringList KeyClashes(const QWidget* menu) {
    QStringList clashes;
    QHash<QChar, QString> taken;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        const QChar key = AccessKey(item->text());
        if (key.isNull())
            clashes << item->text() + QStringLiteral(" has no key");
        else if (taken.contains(key))
            clashes << item->text() + QStringLiteral(" takes the key of ") + taken[key];
        else
            taken.insert(key, item->text());
    }
    return clashes;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowSpeaksTheLocalesLanguage_data();
    void theWindowSpeaksTheLocalesLanguage();
};

void TranslationTest::theWindowSpeaksTheLocalesLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menuBar");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("buttons");
    const QStringList english = {QStringLiteral("&File"),  QStringLiteral("&Edit"),
                                 QStringLiteral("&View"),  QStringLiteral("&Options"),
                                 QStringLiteral("&Tools"), QStringLiteral("&Help")};
    const QStringList englishButtons = {QStringLiteral("&Yes"), QStringLiteral("&No"),
                                        QStringLiteral("Cancel")};
    QTest::newRow("German")
        << "de_DE"
        << "de" << QStringList{QStringLiteral("&Datei"),     QStringLiteral("&Bearbeiten"),
                               QStringLiteral("&Ansicht"),   QStringLiteral("&Optionen"),
                               QStringLiteral("&Werkzeuge"), QStringLiteral("&Hilfe")}
        << QStringLiteral("Änderungen speichern?")
        << QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")};
    QTest::newRow("French") << "fr_FR"
                            << "fr"
                            << QStringList{QStringLiteral("&Fichier"),   QStringLiteral("É&dition"),
                                           QStringLiteral("Affic&hage"), QStringLiteral("&Options"),
                                           QStringLiteral("O&utils"),    QStringLiteral("&Aide")}
                            << QStringLiteral("Enregistrer les modifications\u00A0?")
                            << QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non"),
                                           QStringLiteral("Annuler")};
    QTest::newRow("English") << "en_US" << QString() << english
                             << QStringLiteral("Save your changes?") << englishButtons;
    // Qt has Spanish and the program has not: the window keeps to one language, English.
    QTest::newRow("untranslated Spanish") << "es_ES" << QString() << english
                                          << QStringLiteral("Save your changes?") << englishButtons;
}

void TranslationTest::theWindowSpeaksTheLocalesLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, menuBar);
    QFETCH(QString, prompt);
    QFETCH(QStringList, buttons);
    const Translations translations{QLocale(locale)};
    QCOMPARE(translations.Language(), language);

    TempFolder folder;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, "#a\r\nmove n");
    TFrmMain main(folder.Path(QStringLiteral("settings.reg")));
    main.show();
    main.OpenAtStart(path);
    QTRY_VERIFY(main.State().StartUpDone);

    QStringList captions;
    for (const QAction* menu : main.menuBar()->actions())
        captions << menu->text();
    QCOMPARE(captions, menuBar);
    // Each tool's status tip is its row's, found in the translation context of its menu; the
    // tips are all translated, unlike captions that are a script's own words ("&Put").
    for (const ToolRow& row : ToolRows()) {
        const QString tip = main.findChild<QAction*>(QLatin1String(row.item))->statusTip();
        QVERIFY2((tip == QLatin1String(row.statusTip)) == language.isEmpty(), row.item);
    }
    QStringList clashes = KeyClashes(main.menuBar());
    for (const QMenu* menu : main.findChildren<QMenu*>())
        clashes << KeyClashes(menu);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));

    // Texts whose room the design fixes are shown whole.
    const auto* notice = main.About()->findChild<QLabel*>(QStringLiteral("Label3"));
    QVERIFY2(notice->sizeHint().width() <= notice->width(), qPrintable(notice->text()));

    main.findChild<QWidget*>(QStringLiteral("MemComment"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    const auto* modified = main.findChild<QLabel*>(QStringLiteral("sBarPanel1"));
    QVERIFY2(modified->contentsRect().width() >=
                 modified->fontMetrics().horizontalAdvance(modified->text()),
             qPrintable(modified->text()));
    QString asked;
    QStringList shown;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = box->text();
        for (QMessageBox::StandardButton button :
             {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            shown << box->button(button)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    answer.start(10);
    main.Close1Click();
    answer.stop();
    QCOMPARE(asked, prompt);
    QCOMPARE(shown, buttons);
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
