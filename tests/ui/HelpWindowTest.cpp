// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Contents: the user's manual in a window of the program's own, in the window's language,
// searchable and closed by Escape.
#include "ui/HelpWindow.h"
#include "ShownWindow.h"
#include "platform/Translations.h"
#include "ui/Manual.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

namespace {

HelpWindow* OpenHelp(ShownWindow& w) {
    MenuItem(w.main, "Contents1")->trigger();
    return w.main.findChild<HelpWindow*>();
}

// The manual's headings, each as its level of "#" and its place among them.
QList<int> HeadingLevels(const QString& markdown) {
    QList<int> levels;
    static const QRegularExpression heading(QStringLiteral("^(#+) "),
                                            QRegularExpression::MultilineOption);
    for (auto match = heading.globalMatch(markdown); match.hasNext();)
        levels << int(match.next().capturedLength(1));
    return levels;
}

// The examples of the tools: each block of code that shows a "->", without the note in
// brackets that names the menu item.
QStringList Examples(const QString& markdown) {
    QStringList examples;
    static const QRegularExpression block(QStringLiteral("^```\\n(.*?)^```$"),
                                          QRegularExpression::MultilineOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression note(QStringLiteral("\\s+\\(.*\\)$"),
                                         QRegularExpression::MultilineOption);
    for (auto match = block.globalMatch(markdown); match.hasNext();)
        if (QString code = match.next().captured(1); code.contains(QStringLiteral("->")))
            examples << code.remove(note);
    return examples;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void contentsOpensTheManualInAWindowOfItsOwn();
    void theManualSpeaksTheWindowsLanguage_data();
    void theManualSpeaksTheWindowsLanguage();
    void theFindFieldSearchesTheManual();
    void everyLanguageHasTheSameSectionsAndExamples();
};

void HelpWindowTest::contentsOpensTheManualInAWindowOfItsOwn() {
    TempFolder folder;
    ShownWindow w(folder.Path(QStringLiteral("s.reg")));
    HelpWindow* help = OpenHelp(w);
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QStringLiteral("Script Velkar Manual"));
    QVERIFY(w.questions.told.isEmpty());
    for (const char* part :
         {"The menus and their keys", "Reverse Script", "Shorten Walk", "Turbo Scripting",
          "The map of the walk", "Unsaved changes that outlive a crash", "The command line"})
        QVERIFY2(help->Text().contains(QLatin1String(part)), part);
    // The headings are listed, and one chosen is shown at the top of the text.
    auto* contents = help->findChild<QTreeWidget*>(QStringLiteral("HelpContents"));
    auto* text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    const QList<QTreeWidgetItem*> map = contents->findItems(QStringLiteral("The map of the walk"),
                                                            Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(map.size(), 1);
    contents->setCurrentItem(map.front());
    QCOMPARE(text->textCursor().block().text(), QStringLiteral("The map of the walk"));
    QVERIFY(text->cursorRect().top() < text->viewport()->height() / 4);

    // Asked again, the same window comes back; Escape closes it, from the text or the field.
    QCOMPARE(OpenHelp(w), help);
    QCOMPARE(w.main.findChildren<HelpWindow*>().size(), 1);
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    OpenHelp(w);
    QTest::keyClick(help->findChild<QLineEdit*>(QStringLiteral("HelpFind")), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

void HelpWindowTest::theManualSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("heading");
    QTest::newRow("German") << "de_DE"
                            << "Die Werkzeuge";
    QTest::newRow("French") << "fr_FR"
                            << "Les outils";
    QTest::newRow("English") << "en_US"
                             << "The tools";
    // The program has no Spanish, and neither has its manual: the window is English throughout.
    QTest::newRow("untranslated Spanish") << "es_ES"
                                          << "The tools";
}

void HelpWindowTest::theManualSpeaksTheWindowsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, heading);
    // The program takes its language from the default locale, as the window's translation does.
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const Translations translations;
    TempFolder folder;
    ShownWindow w(folder.Path(QStringLiteral("s.reg")));
    HelpWindow* help = OpenHelp(w);
    auto* contents = help->findChild<QTreeWidget*>(QStringLiteral("HelpContents"));
    QCOMPARE(contents->findItems(heading, Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

void HelpWindowTest::theFindFieldSearchesTheManual() {
    TempFolder folder;
    ShownWindow w(folder.Path(QStringLiteral("s.reg")));
    HelpWindow* help = OpenHelp(w);
    auto* field = help->findChild<QLineEdit*>(QStringLiteral("HelpFind"));
    auto* text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    auto* said = help->findChild<QLabel*>(QStringLiteral("HelpFindSaid"));
    field->setFocus();
    // Found as it is typed, whatever the case.
    QTest::keyClicks(field, QStringLiteral("kept line"));
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Kept Line"));
    const int first = text->textCursor().selectionStart();
    QTest::keyClick(field, Qt::Key_Return);
    const int second = text->textCursor().selectionStart();
    QVERIFY(second > first);
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(text->textCursor().selectionStart(), first);
    QCOMPARE(said->text(), QString());
    // Round past the start, going back from the first match.
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    const int last = text->textCursor().selectionStart();
    QVERIFY(last > second);
    QTest::keyClicks(field, QStringLiteral("qqq"));
    QCOMPARE(said->text(), QStringLiteral("Not found"));
    QCOMPARE(text->textCursor().selectionStart(), last);
    QCOMPARE(text->textCursor().selectedText().toLower(), QStringLiteral("kept line"));
}

void HelpWindowTest::everyLanguageHasTheSameSectionsAndExamples() {
    const QString english = ManualMarkdown(QLocale(QStringLiteral("en_US")));
    QVERIFY(!Examples(english).isEmpty());
    for (const char* locale : {"de_DE", "fr_FR"}) {
        const QString translated = ManualMarkdown(QLocale(QLatin1String(locale)));
        QVERIFY2(translated != english, locale);
        QCOMPARE(HeadingLevels(translated), HeadingLevels(english));
        QCOMPARE(Examples(translated), Examples(english));
    }
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
