// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit and View menus: what each item acts on, when it can act, and what the View items
// leave in the settings store.
#include "FakeEditor.h"
#include "TempFolder.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

class EditViewTest : public QObject {
    Q_OBJECT

private:
    struct Window {
        explicit Window(const QString& store) : main(store, &questions) { main.show(); }
        ScriptedQuestions questions;
        TFrmMain main;
    };
    TempFolder folder;
    QString Store() const { return folder.Path(QStringLiteral("Script Velkar.reg")); }

    static QAction* Item(TFrmMain& main, const char* name) {
        return main.findChild<QAction*>(QString::fromLatin1(name));
    }
    static ScriptBox* Script(TFrmMain& main) {
        return main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    }
    static QPlainTextEdit* Comment(TFrmMain& main) {
        return main.findChild<QPlainTextEdit*>(QStringLiteral("MemComment"));
    }
    void Open(Window& w, const QByteArray& bytes) {
        const QString path = folder.Path(QStringLiteral("s.vlk"));
        WriteBytes(path, bytes);
        w.questions.answers.push_back(path);
        w.main.Open1Click();
        QVERIFY(Script(w.main)->hasFocus() || !w.main.isActiveWindow());
    }
    static int CaretLine(TFrmMain& main) {
        int line = 0, index = 0;
        Script(main)->getCursorPosition(&line, &index);
        return line;
    }

private slots:
    void editItemsAreEnabledAsFarAsTheyCanAct();
    void editItemsActOnTheFocusedBox();
    void undoOfAToolIsTheBoxsOwn();
    void goToLineAsksForANumberWithinTheScript_data();
    void goToLineAsksForANumberWithinTheScript();
    void keptLinesAreVisitedInTurnAndTheirPanelLeadsToTheFirst();
    void aTrailingSpaceShowsInTheKeptList();
    void viewItemsShowAndAreRemembered();
    void viewItemsOfAnotherTypeAreKept();
};

void EditViewTest::editItemsAreEnabledAsFarAsTheyCanAct() {
    QGuiApplication::clipboard()->clear();
    Window w(Store());
    const char* editItems[] = {
        "Undo1",       "Redo1",      "Cut1",      "Copy1",         "Paste1",
        "DeleteText1", "SelectAll1", "GoToLine1", "NextKeptLine1", "PreviousKeptLine1"};
    for (const char* name : editItems)
        QVERIFY2(!Item(w.main, name)->isEnabled(), name); // the closed state
    Open(w, "#c\r\nmove n\r\nput w\r\nmove s");
    Script(w.main)->setFocus();
    QVERIFY(Item(w.main, "SelectAll1")->isEnabled());
    QVERIFY(Item(w.main, "GoToLine1")->isEnabled());
    QVERIFY(!Item(w.main, "Undo1")->isEnabled());
    QVERIFY(!Item(w.main, "Copy1")->isEnabled());
    QVERIFY(!Item(w.main, "Paste1")->isEnabled());
    QVERIFY(!Item(w.main, "NextKeptLine1")->isEnabled());
    QTest::keyClicks(Script(w.main), "x");
    QVERIFY(Item(w.main, "Undo1")->isEnabled());
    Script(w.main)->setSelection(0, 0, 0, 3);
    QVERIFY(Item(w.main, "Cut1")->isEnabled());
    QVERIFY(Item(w.main, "Copy1")->isEnabled());
    QVERIFY(Item(w.main, "DeleteText1")->isEnabled());
    Item(w.main, "Copy1")->trigger();
    QTRY_VERIFY(Item(w.main, "Paste1")->isEnabled());
    Item(w.main, "ReverseScript1")->trigger();
    QVERIFY(Item(w.main, "NextKeptLine1")->isEnabled()); // "put w" was kept
    QVERIFY(!Item(w.main, "Redo1")->isEnabled());
    w.questions.answers.push_back(QStringLiteral("no"));
    Item(w.main, "Close1")->trigger();
    QVERIFY(!Script(w.main)->isEnabled());
    for (const char* name : editItems)
        QVERIFY2(!Item(w.main, name)->isEnabled(), name);
}

void EditViewTest::editItemsActOnTheFocusedBox() {
    Window w(Store());
    Open(w, "#comment\r\nmove n");
    Comment(w.main)->setFocus();
    Item(w.main, "SelectAll1")->trigger();
    Item(w.main, "Cut1")->trigger();
    QCOMPARE(Comment(w.main)->toPlainText(), QString());
    QCOMPARE(Script(w.main)->text(), QStringLiteral("move n"));
    Item(w.main, "Undo1")->trigger();
    QCOMPARE(Comment(w.main)->toPlainText(), QStringLiteral("comment"));
    Script(w.main)->setFocus();
    Item(w.main, "SelectAll1")->trigger();
    Item(w.main, "Copy1")->trigger();
    Script(w.main)->setCursorPosition(0, 6);
    Item(w.main, "Paste1")->trigger();
    QCOMPARE(Script(w.main)->text(), QStringLiteral("move nmove n"));
    Script(w.main)->setSelection(0, 0, 0, 5);
    Item(w.main, "DeleteText1")->trigger();
    QCOMPARE(Script(w.main)->text(), QStringLiteral("nmove n"));
    QCOMPARE(Comment(w.main)->toPlainText(), QStringLiteral("comment"));
}

void EditViewTest::undoOfAToolIsTheBoxsOwn() {
    Window w(Store());
    Open(w, "#c\r\nmove n\r\nmove e");
    Item(w.main, "ReverseScript1")->trigger();
    QCOMPARE(Script(w.main)->text(), QStringLiteral("move w\nmove s\n"));
    Item(w.main, "Undo1")->trigger();
    QCOMPARE(Script(w.main)->text(), QStringLiteral("move n\nmove e"));
    Item(w.main, "Redo1")->trigger();
    QCOMPARE(Script(w.main)->text(), QStringLiteral("move w\nmove s\n"));
}

void EditViewTest::goToLineAsksForANumberWithinTheScript_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("line"); // where the caret goes, from 1
    QByteArray long_ = "#c\r\n";
    for (int k = 0; k < 3000; ++k)
        long_ += "move n\r\n";
    QTest::newRow("a middle line") << QByteArray("#c\r\na\r\nb\r\nc") << 2 << 2;
    // The dialog takes no number outside the script; the caret stays on its line.
    QTest::newRow("past the end") << QByteArray("#c\r\na\r\nb\r\nc") << 9 << 1;
    QTest::newRow("below zero") << QByteArray("#c\r\na\r\nb") << -4 << 1;
    QTest::newRow("far down a long script") << long_ << 2500 << 2500;
}

void EditViewTest::goToLineAsksForANumberWithinTheScript() {
    QFETCH(QByteArray, script);
    QFETCH(int, typed);
    QFETCH(int, line);
    Window w(Store());
    Open(w, script);
    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        auto* spin = dialog->findChild<QSpinBox*>();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(typed));
        dialog->accept();
    });
    Item(w.main, "GoToLine1")->trigger();
    QCOMPARE(title, QStringLiteral("Go to Line"));
    QCOMPARE(CaretLine(w.main) + 1, line);
    int at = -1, index = -1;
    Script(w.main)->getCursorPosition(&at, &index);
    QCOMPARE(index, 0);
    const int first = Script(w.main)->firstVisibleLine();
    QVERIFY(first <= line - 1 && line - 1 < first + int(Script(w.main)->SendScintilla(
                                                        QsciScintillaBase::SCI_LINESONSCREEN)));
}

void EditViewTest::keptLinesAreVisitedInTurnAndTheirPanelLeadsToTheFirst() {
    Window w(Store());
    // Reversed: 1 move s, 2 put w, 3 move w, 4 look, 5 move e, 6 open door.
    Open(w, "#c\r\nopen door\r\nmove w\r\nlook\r\nmove e\r\nput w\r\nmove n");
    Item(w.main, "ReverseScript1")->trigger();
    Script(w.main)->setCursorPosition(0, 0);
    QList<int> visited;
    for (int k = 0; k < 4; ++k) {
        Item(w.main, "NextKeptLine1")->trigger();
        visited << CaretLine(w.main) + 1;
    }
    QCOMPARE(visited, QList<int>({2, 4, 6, 2}));
    visited.clear();
    for (int k = 0; k < 3; ++k) {
        Item(w.main, "PreviousKeptLine1")->trigger();
        visited << CaretLine(w.main) + 1;
    }
    QCOMPARE(visited, QList<int>({6, 4, 2}));
    Script(w.main)->setCursorPosition(4, 2);
    QTest::mouseClick(w.main.findChild<QLabel*>(QStringLiteral("sBarPanel2")), Qt::LeftButton);
    QCOMPARE(CaretLine(w.main) + 1, 2);
}

void EditViewTest::aTrailingSpaceShowsInTheKeptList() {
    Window w(Store());
    Open(w, "#c\r\nmove n \r\nmove n");
    Item(w.main, "ReverseScript1")->trigger();
    QVERIFY(w.main.findChild<QLabel*>(QStringLiteral("sBarPanel2"))
                ->toolTip()
                .contains(QStringLiteral("2: move n\u00B7")));
}

void EditViewTest::viewItemsShowAndAreRemembered() {
    {
        Window w(Store());
        QVERIFY(!Item(w.main, "LineNumbers1")->isChecked());
        QVERIFY(!Item(w.main, "ShowSpaces1")->isChecked());
        QCOMPARE(Script(w.main)->marginWidth(0), 0);
        Open(w, "#c\r\nmove n");
        Item(w.main, "LineNumbers1")->trigger();
        const int narrow = Script(w.main)->marginWidth(0);
        QVERIFY(narrow > 0);
        Script(w.main)->setText(QString(12000, QLatin1Char('\n')));
        QTRY_VERIFY(Script(w.main)->marginWidth(0) > narrow); // five digits now
        Item(w.main, "ShowSpaces1")->trigger();
        QCOMPARE(Script(w.main)->whitespaceVisibility(), QsciScintilla::WsVisible);
        w.questions.answers.push_back(QStringLiteral("no"));
        QVERIFY(w.main.close());
    }
    QVERIFY(ReadBytes(Store()).contains("\"LineNumbers\"=dword:00000001"));
    QVERIFY(ReadBytes(Store()).contains("\"ShowSpaces\"=dword:00000001"));
    Window again(Store());
    QVERIFY(Item(again.main, "LineNumbers1")->isChecked());
    QVERIFY(Script(again.main)->marginWidth(0) > 0);
    QCOMPARE(Script(again.main)->whitespaceVisibility(), QsciScintilla::WsVisible);
}

void EditViewTest::viewItemsOfAnotherTypeAreKept() {
    WriteBytes(Store(), "Windows Registry Editor Version 5.00\n\n"
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n"
                        "\"LineNumbers\"=\"yes\"\n");
    {
        Window w(Store());
        QVERIFY(w.questions.errors.isEmpty());
        QVERIFY(!Item(w.main, "LineNumbers1")->isChecked());
        QVERIFY(w.main.close());
    }
    QVERIFY(ReadBytes(Store()).contains("\"LineNumbers\"=\"yes\""));
    QVERIFY(ReadBytes(Store()).contains("\"ShowSpaces\"=dword:00000000"));
}

QTEST_MAIN(EditViewTest)
#include "EditViewTest.moc"
