// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeEditor.h"
#include "TempFolder.h"
#include "platform/Messages.h"
#include "ui/CommentBox.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>
#include <QtTest>

namespace {

// A shown window on a settings store of its own, answering by script.
struct Session {
    Session() { main.show(); }
    TempFolder folder;
    ScriptedQuestions questions;
    TFrmMain main{folder.Path(QStringLiteral("settings/Script Velkar.reg")), &questions};
};

} // namespace

class FileFlowTest : public QObject {
    Q_OBJECT

private slots:
    void newTypeSaveCloseReopenReverseSave();
    void charactersTheBoxTakesForBreaksSurviveInTheirLines();
    void everyCharacterSurvivesOpenToolAndSave_data();
    void everyCharacterSurvivesOpenToolAndSave();
    void aFileDroppedOnEitherBoxOpensAfterThePrompt();
    void theCommentKeepsWhatItWasGivenThroughSaveAndReopen_data();
    void theCommentKeepsWhatItWasGivenThroughSaveAndReopen();
    void aMissingFileNamedAtStartIsANewScript();
    void aFileThatDoesNotOpenLeavesTheBoxAndItsUndoAsTheyWere();
    void theEncodingPanelNamesTheFilesEncoding();
    void anotherProgramsChangeShowsTheBarAndReloadBringsItsText();
    void aFileRemovedByAnotherProgramLeavesTheWindowTheOnlyCopy();
};

void FileFlowTest::newTypeSaveCloseReopenReverseSave() {
    Session session;
    auto& [folder, questions, main] = session;
    auto item = [&main](const char* name) {
        QAction* action = main.findChild<QAction*>(QString::fromLatin1(name));
        Q_ASSERT(action);
        return action;
    };
    auto* script = main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    auto* comment = main.findChild<CommentBox*>(QStringLiteral("MemComment"));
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
    QCOMPARE(reopen->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(path));
    reopen->trigger();
    QCOMPARE(main.Comment(), QStringLiteral("up the tower"));
    QCOMPARE(main.Script().Text(), QStringLiteral("move n\r\nmove sneak e\r\nmove go up"));

    item("ReverseScript1")->trigger();
    QCOMPARE(main.StatusText(1), QStringLiteral("Modified"));
    item("Save1")->trigger();
    QCOMPARE(ReadBytes(path),
             QByteArray("#up the tower\r\nmove go down\r\nmove sneak w\r\nmove s\r\n"));
    QVERIFY(questions.errors.isEmpty());
}

void FileFlowTest::charactersTheBoxTakesForBreaksSurviveInTheirLines() {
    Session session;
    auto& [folder, questions, main] = session;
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

void FileFlowTest::everyCharacterSurvivesOpenToolAndSave_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QList<QByteArray>>("reversed");
    const QList<QByteArray> utf8Odd = {"move n",
                                       "a\xE2\x80\xA8"
                                       "b", // U+2028
                                       "a\xE2\x80\xA9"
                                       "b", // U+2029
                                       "a\xC2\x85"
                                       "b", // U+0085
                                       "a\xEF\xB7\x90"
                                       "b\xEF\xB7\x91",          // U+FDD0, U+FDD1
                                       "put\xC2\xA0w",           // U+00A0
                                       "\xF0\x9F\x98\x80 look"}; // outside the BMP
    QList<QByteArray> utf8Reversed(utf8Odd.rbegin(), utf8Odd.rend());
    utf8Reversed.last() = "move s";
    QTest::newRow("utf-8") << QByteArray("#c\r\n") << utf8Odd << utf8Reversed;
    QTest::newRow("utf-8 with a mark")
        << QByteArray("\xEF\xBB\xBF#c\r\n") << utf8Odd << utf8Reversed;
    QTest::newRow("U+FEFF starts the script")
        << QByteArray("#c\r\n") << QList<QByteArray>{"\xEF\xBB\xBFlook", "move n"}
        << QList<QByteArray>{"move s", "\xEF\xBB\xBFlook"};
    QTest::newRow("latin-1") << QByteArray("#caf\xE9\r\n")
                             << QList<QByteArray>{"move n",
                                                  "a\x85"
                                                  "b",
                                                  "put\xA0w", "\xFF"}
                             << QList<QByteArray>{"\xFF", "put\xA0w",
                                                  "a\x85"
                                                  "b",
                                                  "move s"};
}

void FileFlowTest::everyCharacterSurvivesOpenToolAndSave() {
    QFETCH(QByteArray, header);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<QByteArray>, reversed);
    auto file = [&header](const QList<QByteArray>& body) {
        return header + body.join("\r\n") + "\r\n";
    };
    Session session;
    auto& [folder, questions, main] = session;
    const QString path = folder.Path(QStringLiteral("odd.vlk"));
    WriteBytes(path, file(lines));
    questions.answers.push_back(path);
    main.Open1Click();
    QCOMPARE(main.StatusText(0), QStringLiteral("Lines: %1").arg(lines.size()));
    QAction* reverse = main.findChild<QAction*>(QStringLiteral("ReverseScript1"));
    QAction* save = main.findChild<QAction*>(QStringLiteral("Save1"));
    reverse->trigger();
    save->trigger();
    QCOMPARE(ReadBytes(path), file(reversed));
    reverse->trigger();
    save->trigger();
    QCOMPARE(ReadBytes(path), file(lines));
    QVERIFY(questions.errors.isEmpty());
}

void FileFlowTest::aFileDroppedOnEitherBoxOpensAfterThePrompt() {
    Session session;
    auto& [folder, questions, main] = session;
    const QString a = folder.Path(QStringLiteral("a.vlk"));
    const QString b = folder.Path(QStringLiteral("b.vlk"));
    const QString c = folder.Path(QStringLiteral("c.vlk"));
    WriteBytes(a, "#a\r\nmove n");
    WriteBytes(b, "#b\r\nmove e");
    WriteBytes(c, "#c\r\nmove w");
    questions.answers.push_back(a);
    main.Open1Click();
    auto* script = main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    auto* comment = main.findChild<CommentBox*>(QStringLiteral("MemComment"));
    QTest::keyClicks(script, QStringLiteral("x"));
    // Dragged onto a box as a file manager drags with Shift held: enter, move, drop, each
    // proposing a move. The first file opens, taken as a copy, so that the file manager never
    // deletes it.
    auto drop = [](QWidget* target, const QList<QUrl>& urls) {
        QMimeData files;
        files.setUrls(urls);
        files.setText(urls.first().toString());
        const QPointF at(20, 10);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at.toPoint(), offered, &files, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at.toPoint(), offered, &files, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(at, offered, &files, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(dropped.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(target, &dropped);
        for (const QDropEvent* event :
             {static_cast<QDropEvent*>(&enter), static_cast<QDropEvent*>(&move), &dropped}) {
            QVERIFY(event->isAccepted());
            QCOMPARE(event->dropAction(), Qt::CopyAction);
        }
    };
    questions.answers.push_back(QStringLiteral("no"));
    drop(script->viewport(), {QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
    QTRY_COMPARE(main.windowTitle(), QStringLiteral("Morvane's Script Velkar - [b.vlk]"));
    QCOMPARE(questions.asked.last(), QStringLiteral("Save your changes?"));
    QCOMPARE(main.Script().Text(), QStringLiteral("move e"));
    QCOMPARE(ReadBytes(a), QByteArray("#a\r\nmove n"));
    drop(comment, {QUrl::fromLocalFile(c)});
    QTRY_COMPARE(main.windowTitle(), QStringLiteral("Morvane's Script Velkar - [c.vlk]"));
    QCOMPARE(main.Comment(), QStringLiteral("c"));
    // Text, not a file, is the box's own to take.
    QMimeData text;
    text.setText(QStringLiteral("put w"));
    QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(script->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(questions.errors.isEmpty());
}

void FileFlowTest::theCommentKeepsWhatItWasGivenThroughSaveAndReopen_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    for (const char16_t odd : {u'\u2028', u'\u2029', u'\u0085', u'\u00A0', u'\uFDD0', u'\uFDD1'}) {
        const QString text = QStringLiteral("a") + QChar(odd) + QStringLiteral("b");
        QTest::addRow("U+%04X typed", unsigned(odd)) << text << false << text;
    }
    const QString outside = QStringLiteral("look \U0001F600");
    QTest::newRow("outside the BMP") << outside << false << outside;
    QTest::newRow("pasted CR LF") << QStringLiteral("up\r\nthe tower") << true
                                  << QStringLiteral("up the tower");
}

void FileFlowTest::theCommentKeepsWhatItWasGivenThroughSaveAndReopen() {
    QFETCH(QString, given);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    Session session;
    auto& [folder, questions, main] = session;
    const QString path = folder.Path(QStringLiteral("c.vlk"));
    WriteBytes(path, "#c\r\nmove n");
    questions.answers.push_back(path);
    main.Open1Click();
    auto* comment = main.findChild<CommentBox*>(QStringLiteral("MemComment"));
    comment->selectAll();
    // Characters no key gives come as an input method commits them.
    if (pasted) {
        QApplication::clipboard()->setText(given);
        comment->paste();
    } else {
        comment->insert(given);
    }
    main.Save1Click();
    QCOMPARE(ReadBytes(path), "#" + kept.toUtf8() + "\r\nmove n");
    main.Close1Click();
    main.Reopen1Click();
    QCOMPARE(main.Comment(), kept);
    QVERIFY(questions.errors.isEmpty());
}

// It reaches the disk at its first save, which Save offers at once; closed unchanged, it leaves
// nothing.
void FileFlowTest::aMissingFileNamedAtStartIsANewScript() {
    TempFolder folder;
    ScriptedQuestions questions;
    const QString path = folder.Path(QStringLiteral("nothere.vlk"));
    for (const bool typed : {false, true}) {
        TFrmMain main(folder.Path(QStringLiteral("settings.reg")), &questions);
        main.OpenAtStart(path);
        main.show();
        QTRY_VERIFY(main.State().StartUpDone);
        QCOMPARE(main.windowTitle(), QStringLiteral("Morvane's Script Velkar - [nothere.vlk]"));
        QCOMPARE(main.findChild<QStatusBar*>(QStringLiteral("sBar"))->currentMessage(),
                 QStringLiteral("There was no nothere.vlk: it is a new script"));
        QCOMPARE(main.Comment(), QStringLiteral("nothere.vlk"));
        QVERIFY(!QFile::exists(path));
        QAction* save = main.findChild<QAction*>(QStringLiteral("Save1"));
        QVERIFY(save->isEnabled());
        if (!typed) {
            QVERIFY(main.close());
            QVERIFY(!QFile::exists(path));
            continue;
        }
        QTest::keyClicks(main.findChild<ScriptBox*>(QStringLiteral("MemScript")),
                         QStringLiteral("move n"));
        save->trigger();
        QCOMPARE(ReadBytes(path), QByteArray("#nothere.vlk\r\nmove n"));
        QVERIFY(!save->isEnabled());
        QVERIFY(questions.asked.isEmpty());
        QVERIFY(questions.errors.isEmpty());
    }
    // A folder is no script to open, nor a name to start one under.
    TFrmMain main(folder.Path(QStringLiteral("settings.reg")), &questions);
    main.OpenAtStart(folder.Path(QString()));
    main.show();
    QTRY_VERIFY(main.State().StartUpDone);
    QCOMPARE(questions.errors.size(), 1);
    QCOMPARE(main.windowTitle(), QStringLiteral("Morvane's Script Velkar"));
}

// A file's bytes go straight into the box, but not before the file is known to open: one that
// does not, a NUL byte far into it or gone since it was listed, leaves the box as it was.
void FileFlowTest::aFileThatDoesNotOpenLeavesTheBoxAndItsUndoAsTheyWere() {
    Session session;
    auto& [folder, questions, main] = session;
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, "#a\r\nmove n");
    questions.answers.push_back(path);
    main.Open1Click();
    auto* script = main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    script->setFocus();
    QTest::keyClicks(script, QStringLiteral("typed "));
    const QString typed = script->text();
    const QString nul = folder.Path(QStringLiteral("with-nul.vlk"));
    WriteBytes(nul, "#b\r\n" + QByteArray("move n\r\n").repeated(100'000) + QByteArray("x\0", 2));
    for (const QString& other : {nul, folder.Path(QStringLiteral("gone.vlk"))}) {
        questions.answers.push_back(other);
        questions.answers.push_back(QStringLiteral("no"));
        main.Open1Click();
        QCOMPARE(script->text(), typed);
        QCOMPARE(main.windowTitle(), QStringLiteral("Morvane's Script Velkar - [a.vlk]"));
    }
    QCOMPARE(questions.errors.size(), 2);
    // The typing is still there to undo.
    QTest::keyClick(script, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(script->text(), QStringLiteral("move n"));
}

void FileFlowTest::theEncodingPanelNamesTheFilesEncoding() {
    Session session;
    auto& [folder, questions, main] = session;
    auto* panel = main.findChild<QLabel*>(QStringLiteral("sBarEncoding"));
    QCOMPARE(panel->text(), QString());
    const std::pair<QByteArray, QString> files[] = {
        {"#c\r\nmove n", QStringLiteral("UTF-8")},
        {"\xEF\xBB\xBF#c\r\nmove n", QStringLiteral("UTF-8 with mark")},
        {"#caf\xE9\r\nmove n", QStringLiteral("Latin-1")},
        {QByteArray("\xFF\xFE#\0c\0", 6), QStringLiteral("UTF-16LE")},
    };
    for (const auto& [bytes, name] : files) {
        const QString path = folder.Path(QStringLiteral("e.vlk"));
        WriteBytes(path, bytes);
        questions.answers.push_back(path);
        main.Open1Click();
        QCOMPARE(panel->text(), name);
    }
    main.Close1Click();
    QCOMPARE(panel->text(), QString());
    QVERIFY(questions.errors.isEmpty());
}

void FileFlowTest::anotherProgramsChangeShowsTheBarAndReloadBringsItsText() {
    Session session;
    auto& [folder, questions, main] = session;
    const QString path = folder.Path(QStringLiteral("w.vlk"));
    WriteBytes(path, "#c\r\nmove n");
    questions.answers.push_back(path);
    main.Open1Click();
    auto* bar = main.findChild<QWidget*>(QStringLiteral("DiskChangeBar"));
    auto* reload = main.findChild<QPushButton*>(QStringLiteral("ReloadFile"));
    auto* keep = main.findChild<QPushButton*>(QStringLiteral("KeepMyVersion"));
    auto* script = main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
    QTest::keyClicks(script, QStringLiteral("x"));

    WriteBytes(path, "#other\r\nmove e\r\nput w");
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(bar->findChild<QLabel*>()->text().contains(QStringLiteral("changed")));
    // A line over the script, which keeps the rest of the panel.
    QVERIFY(bar->height() <= bar->sizeHint().height());
    QTest::mouseClick(reload, Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QCOMPARE(main.Script().Text(), QStringLiteral("move e\r\nput w"));
    QCOMPARE(main.Comment(), QStringLiteral("other"));
    QCOMPARE(main.StatusText(1), QString());
    // The text before the reload is one undo away.
    QTest::keyClick(script, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(main.Script().Text(), QStringLiteral("xmove n"));
    QCOMPARE(main.StatusText(1), QStringLiteral("Modified"));

    // The editor's own save is no other program's change.
    main.Save1Click();
    QTest::qWait(300);
    QVERIFY(!bar->isVisible());

    // A removal is told with Reload off; once kept, the same state is not told again, a new
    // change is.
    QFile::remove(path);
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(!reload->isEnabled());
    QTest::mouseClick(keep, Qt::LeftButton);
    WriteBytes(folder.Path(QStringLiteral("beside.vlk")), "#b");
    QTest::qWait(300);
    QVERIFY(!bar->isVisible());
    WriteBytes(path, "#back\r\nmove s");
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(reload->isEnabled());
    QVERIFY(questions.errors.isEmpty());
}

void FileFlowTest::aFileRemovedByAnotherProgramLeavesTheWindowTheOnlyCopy() {
    Session session;
    auto& [folder, questions, main] = session;
    const QString path = folder.Path(QStringLiteral("gone.vlk"));
    WriteBytes(path, "#c\r\nmove n");
    questions.answers.push_back(path);
    main.Open1Click();
    auto* bar = main.findChild<QWidget*>(QStringLiteral("DiskChangeBar"));
    auto* save = main.findChild<QAction*>(QStringLiteral("Save1"));
    QVERIFY(!save->isEnabled());

    QFile::remove(path);
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(save->isEnabled());
    // The text is as read: not modified, but no file holds it.
    QCOMPARE(main.StatusText(1), QString());
    questions.asked.clear();
    questions.answers = {QStringLiteral("cancel")};
    main.Close1Click();
    QCOMPARE(questions.asked, QStringList{Messages::SaveYourChanges()});
    QVERIFY(main.Document().IsOpen());

    questions.asked.clear();
    questions.answers = {QStringLiteral("yes")};
    save->trigger();
    QCOMPARE(questions.asked, QStringList{Messages::RemovedOnDisk()});
    QCOMPARE(ReadBytes(path), QByteArray("#c\r\nmove n"));
    QVERIFY(!save->isEnabled());

    // Removed again after the save, No gives the text up.
    QFile::remove(path);
    QTRY_VERIFY(save->isEnabled());
    questions.asked.clear();
    questions.answers = {QStringLiteral("no")};
    main.Close1Click();
    QCOMPARE(questions.asked, QStringList{Messages::SaveYourChanges()});
    QVERIFY(!main.Document().IsOpen());
    QVERIFY(!QFile::exists(path));
    QVERIFY(questions.errors.isEmpty());
}

QTEST_MAIN(FileFlowTest)
#include "FileFlowTest.moc"
