// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeEditor.h"
#include "TempFolder.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QtTest>

class FileFlowTest : public QObject {
    Q_OBJECT

private slots:
    void newTypeSaveCloseReopenReverseSave();
    void charactersTheBoxTakesForBreaksSurviveInTheirLines();
};

void FileFlowTest::newTypeSaveCloseReopenReverseSave() {
    TempFolder folder;
    ScriptedQuestions questions;
    TFrmMain main(folder.Path(QStringLiteral("settings/Script Velkar.reg")), &questions);
    main.show();
    auto item = [&main](const char* name) {
        QAction* action = main.findChild<QAction*>(QString::fromLatin1(name));
        Q_ASSERT(action);
        return action;
    };
    auto* script = main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    auto* comment = main.findChild<QPlainTextEdit*>(QStringLiteral("MemComment"));
    const QString path = folder.Path(QStringLiteral("tower.vlk"));

    questions.answers.push_back(path);
    item("New1")->trigger();
    QCOMPARE(ReadBytes(path), QByteArray("#tower.vlk\r\n"));
    QCOMPARE(main.windowTitle(), QStringLiteral("Morvane's Script Velkar - [tower.vlk]"));
    QVERIFY(script->isEnabled() && comment->isEnabled());
    QVERIFY(item("ReverseScript1")->isEnabled());
    QVERIFY(!item("Save1")->isEnabled());

    comment->selectAll();
    QTest::keyClicks(comment, QStringLiteral("up the tower"));
    QTest::keyClicks(script, QStringLiteral("move n"));
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, QStringLiteral("move sneak e"));
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, QStringLiteral("move go up"));
    QCOMPARE(main.StatusText(0), QStringLiteral("Lines: 3"));
    QCOMPARE(main.StatusText(1), QStringLiteral("Modified"));

    item("Save1")->trigger();
    QCOMPARE(ReadBytes(path), QByteArray("#up the tower\r\nmove n\r\nmove sneak e\r\nmove go up"));
    QCOMPARE(main.StatusText(1), QString());
    QVERIFY(!item("Save1")->isEnabled());

    item("Close1")->trigger();
    QCOMPARE(main.windowTitle(), QStringLiteral("Morvane's Script Velkar"));
    QCOMPARE(main.StatusText(0), QStringLiteral("Lines: 0"));
    QVERIFY(!script->isEnabled() && !item("Close1")->isEnabled());
    QVERIFY(questions.asked.filter(QStringLiteral("Save your changes?")).isEmpty());

    QAction* reopen = item("Reopen1");
    QVERIFY(reopen->isVisible());
    QCOMPARE(reopen->text(), QStringLiteral("&1 ") + path);
    reopen->trigger();
    QCOMPARE(main.Comment(), QStringLiteral("up the tower"));
    QCOMPARE(main.Script(), QStringLiteral("move n\r\nmove sneak e\r\nmove go up"));

    item("ReverseScript1")->trigger();
    QCOMPARE(main.StatusText(1), QStringLiteral("Modified"));
    item("Save1")->trigger();
    QCOMPARE(ReadBytes(path),
             QByteArray("#up the tower\r\nmove go down\r\nmove sneak w\r\nmove s\r\n"));
    QVERIFY(questions.errors.isEmpty());
}

void FileFlowTest::charactersTheBoxTakesForBreaksSurviveInTheirLines() {
    TempFolder folder;
    ScriptedQuestions questions;
    TFrmMain main(folder.Path(QStringLiteral("settings/Script Velkar.reg")), &questions);
    main.show();
    const QString path = folder.Path(QStringLiteral("odd.vlk"));
    const QString odd = QStringLiteral("a\u2028b\u2029c\uFDD0d\uFDD1e");
    const QByteArray header = ("#head " + odd + "\r\n").toUtf8();
    WriteBytes(path, header + ("move n " + odd + "\r\nput w").toUtf8());
    questions.answers.push_back(path);
    main.Open1Click();
    QCOMPARE(main.Comment(), QStringLiteral("head ") + odd);
    QCOMPARE(main.StatusText(0), QStringLiteral("Lines: 2"));

    main.findChild<QAction*>(QStringLiteral("ReverseScript1"))->trigger();
    QCOMPARE(main.StatusText(0), QStringLiteral("Lines: 2"));
    auto* script = main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    QTest::keyClick(script, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(script, QStringLiteral("z"));
    main.findChild<QAction*>(QStringLiteral("Save1"))->trigger();
    QCOMPARE(ReadBytes(path), header + ("put w\r\nmove n " + odd + "\r\nz").toUtf8());
    QVERIFY(questions.errors.isEmpty());
}

QTEST_MAIN(FileFlowTest)
#include "FileFlowTest.moc"
