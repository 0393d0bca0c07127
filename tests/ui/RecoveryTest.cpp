// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of unsaved edits through the window: what a run that stopped left is offered back
// at the next start, and recovered, discarded or kept.
#include "ShownWindow.h"
#include "files/EditJournal.h"
#include "platform/JournalFile.h"
#include "ui/CommentBox.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

// Plays a stopped run and the next start against real files. Most tests first leave a journal on
// disk, through EditAndStop() or written by hand, and then open a window on the same settings
// file. The offer to recover comes out of the event loop after the window is made, so a test
// queues its answer first and then waits for the question to be recorded. Settings, script and
// journals share one temporary folder, which init() renews before a test or data row runs.
class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void recoverPutsTheEditsBackOneUndoStepFromTheFile();
    void discardRemovesTheJournalAndLaterKeepsIt_data();
    void discardRemovesTheJournalAndLaterKeepsIt();
    void aFileChangedOnDiskIsSaidAndLeftAsItIs();
    void aJournalARunningCopyWritesIsLeftAlone();
    void aJournalThatCannotBeReadIsNamedAndKept();
    void aSaveLeavesNoJournal();
    void aJournalCutShortGivesItsWholeRecords();
    void aStateFolderThatCannotBeWrittenIsSaidOnce();

private:
    QString Store() const { return folder->Path(QStringLiteral("s.reg")); }
    QString Script() const { return folder->Path(QStringLiteral("tower.vlk")); }
    QStringList Journals() const {
        return QDir(JournalFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files);
    }
    // A window with the script open and edited: a line typed, the comment changed, a tool run;
    // then the window goes as a killed one does, its journal left behind as the disk held it.
    void EditAndStop();

    std::unique_ptr<TempFolder> folder;
};

void RecoveryTest::init() {
    folder = std::make_unique<TempFolder>();
    // Journals go under this folder, so the variable has to be set before a window is made or
    // JournalFolder() is asked; otherwise the tests would work on the user's own state folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder->Path(QStringLiteral("state"))));
}

void RecoveryTest::EditAndStop() {
    // Both outlive the block below, because they are needed after the window has gone.
    QByteArray left;
    QString name;
    {
        ShownWindow w(Store());
        OpenBytes(w, Script(), "#c\r\nmove n\r\nput w");
        ScriptBox* box = ScriptBoxOf(w.main);
        box->setFocus();
        box->setCursorPosition(1, 5);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("look"));
        w.main.findChild<CommentBox*>(QStringLiteral("MemComment"))
            ->setText(QStringLiteral("the tower"));
        // Reversing is the last of the edits, so once its record is in the journal the earlier
        // ones are too. It turns "move n, put w, look" into "look, put w, move s".
        MenuItem(w.main, "ReverseScript1")->trigger();
        // Written within a second of the last edit.
        QTRY_VERIFY_WITH_TIMEOUT(
            Journals().size() == 1 &&
                ReadBytes(QDir(JournalFolder()).filePath(Journals().front())).contains("reverse"),
            10000);
        name = QDir(JournalFolder()).filePath(Journals().front());
        // Read while the window still lives. Whatever closing it does to the journal is made good
        // by writing these bytes back under the same name.
        left = ReadBytes(name);
    }
    WriteBytes(name, left);
}

void RecoveryTest::recoverPutsTheEditsBackOneUndoStepFromTheFile() {
    EditAndStop();
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    // The sentence goes on with a time that differs from run to run, so only its beginning and its
    // end are compared.
    QVERIFY2(w.questions.asked.front().startsWith(
                 QStringLiteral("Script Velkar stopped with unsaved changes to tower.vlk, last "
                                "changed ")),
             qPrintable(w.questions.asked.front()));
    QVERIFY(w.questions.asked.front().endsWith(QStringLiteral(". Recover them?")));
    QCOMPARE(w.main.Script().Text(), QStringLiteral("look\r\nput w\r\nmove s\r\n"));
    QCOMPARE(w.main.Comment(), QStringLiteral("the tower"));
    QVERIFY(w.main.IsModified());
    // The file is as it was saved; one undo step brings its text back.
    QCOMPARE(ReadBytes(Script()), QByteArray("#c\r\nmove n\r\nput w"));
    // The recovered journal held several edits, yet a single Ctrl+Z has to pass over them all.
    QTest::keyClick(ScriptBoxOf(w.main), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n\r\nput w"));
    // The stopped run's journal is gone; this run's own holds the recovered edits.
    QCOMPARE(Journals().size(), 1);
    // A held journal belongs to a copy that is running, so the one left is this window's and not
    // the old one.
    QVERIFY(JournalHeld(QDir(JournalFolder()).filePath(Journals().front())));
}

void RecoveryTest::discardRemovesTheJournalAndLaterKeepsIt_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("left");
    // Both answers leave the script unmodified; they differ in whether the journal is there for
    // another start.
    QTest::newRow("discard") << QStringLiteral("no") << 0;
    QTest::newRow("later") << QStringLiteral("cancel") << 1;
}

void RecoveryTest::discardRemovesTheJournalAndLaterKeepsIt() {
    QFETCH(QString, answer);
    QFETCH(int, left);
    EditAndStop();
    {
        ShownWindow w(Store());
        w.questions.answers.push_back(answer);
        QTRY_COMPARE(w.questions.asked.size(), 1);
        QVERIFY(!w.main.IsModified());
    }
    // Counted after the window has closed, so what is left is what the answer decided.
    QCOMPARE(Journals().size(), left);
}

void RecoveryTest::aFileChangedOnDiskIsSaidAndLeftAsItIs() {
    EditAndStop();
    // This text is neither the one the edits began from nor their result, so a mix-up with either
    // would show below.
    WriteBytes(Script(), "#c\r\nmove e");
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QVERIFY2(
        w.questions.asked.front().contains(QStringLiteral("The file has changed on disk since")),
        qPrintable(w.questions.asked.front()));
    // Replayed on the text the edits began from, waiting to be saved.
    QCOMPARE(w.main.Script().Text(), QStringLiteral("look\r\nput w\r\nmove s\r\n"));
    QVERIFY(w.main.IsModified());
    // Recovering changes the window only; the other program's text stays on disk until the user
    // saves.
    QCOMPARE(ReadBytes(Script()), QByteArray("#c\r\nmove e"));
}

void RecoveryTest::aJournalARunningCopyWritesIsLeftAlone() {
    WriteBytes(Script(), "#c\r\nmove n");
    QDir().mkpath(JournalFolder());
    // The object stays alive to the end of the test and keeps its hold on the file, as a second
    // running copy would.
    JournalFile running(QDir(JournalFolder()).filePath(QStringLiteral("running.journal")));
    running.Append("H 0 0\n\n");
    ShownWindow w(Store());
    // Nothing is expected to happen, so there is no condition to wait for: the event loop is given
    // time in which a question could have come.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QVERIFY(w.questions.asked.isEmpty());
    QVERIFY(w.questions.told.isEmpty());
}

void RecoveryTest::aJournalThatCannotBeReadIsNamedAndKept() {
    QDir().mkpath(JournalFolder());
    const QString spoilt = QDir(JournalFolder()).filePath(QStringLiteral("spoilt.journal"));
    WriteBytes(spoilt, "not a journal");
    ShownWindow w(Store());
    QTRY_COMPARE(w.questions.told.size(), 1);
    QVERIFY(w.questions.told.front().contains(QDir::toNativeSeparators(spoilt)));
    QVERIFY(QFile::exists(spoilt));
}

void RecoveryTest::aSaveLeavesNoJournal() {
    ShownWindow w(Store());
    OpenBytes(w, Script(), "#c\r\nmove n");
    QTest::keyClicks(ScriptBoxOf(w.main), QStringLiteral("x"));
    // The journal has to exist first, or finding none after the save would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(Journals().size() == 1, 10000);
    w.main.Save1Click();
    QTRY_VERIFY(Journals().isEmpty());
}

void RecoveryTest::aJournalCutShortGivesItsWholeRecords() {
    EditAndStop();
    // The crash came in the middle of writing the tool's record.
    const QString journal = QDir(JournalFolder()).filePath(Journals().front());
    const QByteArray whole = ReadBytes(journal);
    // Three bytes off the end spoil the last record only, that of the reversing. The typed line
    // and the comment come before it and are replayed, so the text is in its order from before the
    // tool.
    WriteBytes(journal, whole.left(whole.size() - 3));
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n\r\nput w\r\nlook"));
    QCOMPARE(w.main.Comment(), QStringLiteral("the tower"));
}

void RecoveryTest::aStateFolderThatCannotBeWrittenIsSaidOnce() {
    // A file where the folder would be stops anyone, root too.
    WriteBytes(folder->Path(QStringLiteral("state")), "in the way");
    ShownWindow w(Store());
    OpenBytes(w, Script(), "#c\r\nmove n");
    QTest::keyClicks(ScriptBoxOf(w.main), QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(w.questions.errors.size(), 1, 10000);
    QTest::keyClicks(ScriptBoxOf(w.main), QStringLiteral("y"));
    // Longer than the second within which edits are written, so a second failure would have been
    // told by now.
    QTest::qWait(1500);
    QCOMPARE(w.questions.errors.size(), 1);
    // Both letters went in at the start of the script: the failing journal did not get in the way
    // of typing.
    QCOMPARE(w.main.Script().Text(), QStringLiteral("xymove n"));
}

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
