// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of unsaved edits through the window: what a run that stopped left is offered back
// at the next start, and recovered, discarded or kept.
#include "ShownWindow.h"
#include "files/EditJournal.h"
#include "files/Journal.h"
#include "platform/FileStamp.h"
#include "platform/JournalFile.h"
#include "ui/About.h"
#include "ui/CommentBox.h"
#include "ui/DiskChangeBar.h"
#include "ui/JournalKeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>
#include <memory>

#include <sys/stat.h>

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
    void aRecoveredScriptWhoseFileIsGoneWaitsUnwritten();
    void aScriptStartedUnderAMissingNameIsRecoveredUnwritten();
    void aJournalNamingWhatIsNoFileAsksAndRecoversNothing_data();
    void aJournalNamingWhatIsNoFileAsksAndRecoversNothing();
    void editsAfterARecoveryFollowItInTheSameJournal();
    void laterIsAskedAgainOnlyAtTheNextStartOrOpenOfTheScript();
    void aToolsUndoAndRedoAreJournalledAsSteps();
    // The pairs are put in a settings file, which Windows keeps in the registry instead.
#ifndef _WIN32
    void aWayBackByExitPairsIsRecoveredAsItWasShown();
#endif
    void aReloadUndoneIsRecoveredAsItStands();
    void theCaretAndTheKeptLinesComeBackAndUndoReachesTheFile();
    void aFileAnotherCopyIsEditingOpensOnlyWhenTheUserSays_data();
    void aFileAnotherCopyIsEditingOpensOnlyWhenTheUserSays();

private:
    QString Store() const { return folder->Path(QStringLiteral("s.reg")); }
    QString Script() const { return folder->Path(QStringLiteral("tower.vlk")); }
    QStringList Journals() const {
        return QDir(JournalFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files);
    }
    // A window with the script open and edited: a line typed, the comment changed, a tool run;
    // then the window goes as a killed one does, its journal left behind as the disk held it.
    void EditAndStop();
    // The journal's bytes as the window leaves them, and put back once it is gone, as a kill
    // leaves them.
    template <typename Work> void Stop(Work work);
    // A journal of the edits to `script`, as a stopped copy would have left it.
    void Plant(const QString& script, bool existed, const QByteArray& edits);

    std::unique_ptr<TempFolder> folder;
};

void RecoveryTest::init() {
    folder = std::make_unique<TempFolder>();
    // Where the journals go: the state folder, on Windows the local application data.
#ifdef _WIN32
    qputenv("LOCALAPPDATA", QFile::encodeName(folder->Path(QStringLiteral("state"))));
#else
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder->Path(QStringLiteral("state"))));
#endif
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

template <typename Work> void RecoveryTest::Stop(Work work) {
    QByteArray left;
    QString name;
    {
        ShownWindow w(Store());
        work(w);
        w.main.findChild<JournalKeeper*>()->SyncNow();
        QVERIFY(Journals().size() == 1);
        name = QDir(JournalFolder()).filePath(Journals().front());
        left = ReadBytes(name);
    }
    WriteBytes(name, left);
}

void RecoveryTest::Plant(const QString& script, bool existed, const QByteArray& edits) {
    Journal::Identity identity;
    identity.path = script;
    identity.stamp.exists = identity.stamp.regular = existed;
    QDir().mkpath(JournalFolder());
    QVERIFY(::chmod(QFile::encodeName(JournalFolder()).constData(), 0700) == 0);
    WriteBytes(QDir(JournalFolder()).filePath(QStringLiteral("planted.journal")),
               Journal::HeaderRecord(identity) + edits);
}

void RecoveryTest::recoverPutsTheEditsBackOneUndoStepFromTheFile() {
    EditAndStop();
    const QString left = Journals().front();
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    // The whole path, as a base name alone may stand for any file.
    QVERIFY2(w.questions.asked.front().startsWith(
                 QStringLiteral("Script Velkar stopped with unsaved changes to %1, last changed ")
                     .arg(QDir::toNativeSeparators(Script()))),
             qPrintable(w.questions.asked.front()));
    QVERIFY(w.questions.asked.front().endsWith(QStringLiteral(". Recover them?")));
    QCOMPARE(w.main.Script().Text(), QStringLiteral("look\r\nput w\r\nmove s\r\n"));
    QCOMPARE(w.main.Comment(), QStringLiteral("the tower"));
    QVERIFY(w.main.IsModified());
    // The file is as it was saved; one undo step brings its text back.
    QCOMPARE(ReadBytes(Script()), QByteArray("#c\r\nmove n\r\nput w"));
    QTest::keyClick(ScriptBoxOf(w.main), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n\r\nput w"));
    // This run took the stopped run's journal over, rather than writing the text again.
    QCOMPARE(Journals(), QStringList{left});
    QVERIFY(JournalHeld(QDir(JournalFolder()).filePath(left)));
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
    WriteBytes(journal, whole.left(whole.lastIndexOf("reverse") + 3));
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
    // In a bar over the script, naming the folder and the system's reason, not in a dialog
    // that would take the keys typed after it.
    auto* bar = w.main.findChild<QFrame*>(QStringLiteral("JournalBar"));
    QVERIFY(bar);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 10000);
    const QString told = bar->findChild<QLabel*>()->text();
    QVERIFY2(QDir::fromNativeSeparators(told).contains(folder->Path(QStringLiteral("state"))) &&
                 told.endsWith(QLatin1Char(')')),
             qPrintable(told));
    QTest::keyClicks(ScriptBoxOf(w.main), QStringLiteral("y"));
    QTest::qWait(1500);
    QVERIFY(w.questions.errors.isEmpty());
    QCOMPARE(w.main.Script().Text(), QStringLiteral("xymove n"));
}

void RecoveryTest::aRecoveredScriptWhoseFileIsGoneWaitsUnwritten() {
    EditAndStop();
    QVERIFY(QFile::remove(Script()));
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QVERIFY(w.questions.asked.front().contains(QStringLiteral("The file has changed on disk")));
    QCOMPARE(w.main.Script().Text(), QStringLiteral("look\r\nput w\r\nmove s\r\n"));
    QVERIFY(w.main.IsModified());
    QVERIFY(w.main.windowTitle().contains(QStringLiteral("tower.vlk")));
    QVERIFY(!QFile::exists(Script()));
    // A save asks, as it asks of any open file that another program removed.
    w.questions.answers.push_back(QStringLiteral("yes"));
    w.main.Save1Click();
    QCOMPARE(w.questions.asked.back(),
             QStringLiteral("The file has been removed by another program. Save it again?"));
    QCOMPARE(ReadBytes(Script()), QByteArray("#the tower\r\nlook\r\nput w\r\nmove s\r\n"));
}

// A script named at start that was not there is journalled as typed into, and recovered as such:
// still not on disk until its save, which writes its header as New would.
void RecoveryTest::aScriptStartedUnderAMissingNameIsRecoveredUnwritten() {
    Stop([this](ShownWindow& w) {
        w.main.OpenAtStart(Script());
        QTRY_VERIFY(w.main.State().StartUpDone);
        QTest::keyClicks(ScriptBoxOf(w.main), QStringLiteral("move n"));
    });
    QVERIFY(!QFile::exists(Script()));
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QVERIFY2(!w.questions.asked.front().contains(QStringLiteral("changed on disk")),
             qPrintable(w.questions.asked.front()));
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n"));
    QCOMPARE(w.main.Comment(), QStringLiteral("tower.vlk"));
    QVERIFY(w.main.IsModified());
    QVERIFY(!QFile::exists(Script()));
    w.main.Save1Click();
    QCOMPARE(w.questions.asked.size(), 1);
    QCOMPARE(ReadBytes(Script()), QByteArray("#tower.vlk\r\nmove n"));
    QTRY_VERIFY(Journals().isEmpty());
}

void RecoveryTest::aJournalNamingWhatIsNoFileAsksAndRecoversNothing_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QString>("error");
    QTest::newRow("a file never there") << QStringLiteral("never.vlk") << true << QString();
    // Fifos and device files in the file system are POSIX's.
#ifndef _WIN32
    QTest::newRow("a FIFO") << QStringLiteral("fifo.vlk") << true
                            << QStringLiteral("Cannot open file");
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << true
                              << QStringLiteral("Cannot open file");
#endif
    QTest::newRow("a script never saved") << QStringLiteral("new.vlk") << false << QString();
}

// A journal without the file's bytes names a path that is asked about by its stamp alone, and
// read, only once Recover is chosen, as Open reads a file.
void RecoveryTest::aJournalNamingWhatIsNoFileAsksAndRecoversNothing() {
    QFETCH(QString, named);
    QFETCH(bool, existed);
    QFETCH(QString, error);
    const QString path = named.startsWith(QLatin1Char('/')) ? named : folder->Path(named);
#ifndef _WIN32
    if (named == QStringLiteral("fifo.vlk"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
    const FileStamp before = StampOf(path);
    Plant(path, existed, Journal::EditRecord({Journal::Edit::Text, 0, "", "move n"}));
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QVERIFY(w.questions.asked.front().contains(QDir::toNativeSeparators(path)));
    if (error.isEmpty()) {
        QCOMPARE(w.main.Script().Text(), QStringLiteral("move n"));
        QVERIFY(w.main.IsModified());
    } else {
        QCOMPARE(w.questions.errors.size(), 1);
        QVERIFY2(w.questions.errors.front().startsWith(error),
                 qPrintable(w.questions.errors.front()));
        QCOMPARE(Journals().size(), 1); // kept for a later start
    }
    QCOMPARE(StampOf(path), before);
}

void RecoveryTest::editsAfterARecoveryFollowItInTheSameJournal() {
    EditAndStop();
    // Cut in the tool's record: what follows the last whole one goes, and this run's edits follow.
    const QString journal = QDir(JournalFolder()).filePath(Journals().front());
    const QByteArray whole = ReadBytes(journal);
    WriteBytes(journal, whole.left(whole.lastIndexOf("reverse") + 3));
    Stop([](ShownWindow& w) {
        w.questions.answers.push_back(QStringLiteral("yes"));
        QTRY_COMPARE(w.questions.asked.size(), 1);
        ScriptBox* box = ScriptBoxOf(w.main);
        box->setCursorPosition(0, 0);
        QTest::keyClicks(box, QStringLiteral("go "));
    });
    QVERIFY(ReadBytes(journal).size() < whole.size() + 100);
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("go move n\r\nput w\r\nlook"));
    QCOMPARE(w.main.Comment(), QStringLiteral("the tower"));
}

void RecoveryTest::laterIsAskedAgainOnlyAtTheNextStartOrOpenOfTheScript() {
    EditAndStop();
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("cancel"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    OpenBytes(w, folder->Path(QStringLiteral("other.vlk")), "#o\r\nmove e");
    // Each tool's end and the About box's activate the window again, which must not ask again.
    MenuItem(w.main, "ReverseScript1")->trigger();
    MenuItem(w.main, "ReverseScript1")->trigger();
    QTimer::singleShot(0, w.main.About(), [&w] { w.main.About()->accept(); });
    w.main.About1Click();
    QCoreApplication::processEvents();
    QCOMPARE(w.questions.asked.size(), 2); // and the open dialog
    // Opening the script it belongs to asks again.
    w.questions.answers.push_back(Script());
    w.questions.answers.push_back(QStringLiteral("no"));
    w.questions.answers.push_back(QStringLiteral("cancel"));
    w.main.Open1Click();
    QVERIFY2(w.questions.asked.last().contains(QStringLiteral("Recover them?")),
             qPrintable(w.questions.asked.join(QLatin1Char('|'))));
}

void RecoveryTest::aToolsUndoAndRedoAreJournalledAsSteps() {
    QByteArray walk;
    for (int k = 0; k < 500; ++k)
        walk += k % 3 ? "move n\r\n" : "put e\r\n";
    walk += "move up";
    qint64 afterTool = 0, afterUndo = 0;
    Stop([&](ShownWindow& w) {
        OpenBytes(w, Script(), "#c\r\n" + walk);
        ScriptBox* box = ScriptBoxOf(w.main);
        JournalKeeper* keeper = w.main.findChild<JournalKeeper*>();
        MenuItem(w.main, "ReverseScript1")->trigger();
        keeper->SyncNow();
        afterTool = QFileInfo(keeper->Journal().Path()).size();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        keeper->SyncNow();
        afterUndo = QFileInfo(keeper->Journal().Path()).size();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        box->setCursorPosition(0, 0);
        QTest::keyClicks(box, QStringLiteral("x"));
    });
    // A record of its own, rather than the whole text taken out and put in.
    QVERIFY2(afterUndo - afterTool < 200, qPrintable(QString::number(afterUndo - afterTool)));
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QCOMPARE(w.main.Script().Text(), QString::fromLatin1("x" + walk));
}

#ifndef _WIN32
// The pair the way back went by is gone at the next start: the journal holds the step's result,
// which no run of the tool gives again.
void RecoveryTest::aWayBackByExitPairsIsRecoveredAsItWasShown() {
    WriteBytes(Store(), "Windows Registry Editor Version 5.00\n\n"
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n"
                        "\"ExitPair1\"=\"climb tree\tclimb down\"\n");
    Stop([this](ShownWindow& w) {
        OpenBytes(w, Script(), "#c\r\nmove n\r\nclimb tree");
        MenuItem(w.main, "ReverseScript1")->trigger();
        QCOMPARE(w.main.Script().Text(), QStringLiteral("climb down\r\nmove s\r\n"));
        ScriptBox* box = ScriptBoxOf(w.main);
        box->setCursorPosition(0, 0);
        QTest::keyClicks(box, QStringLiteral("x"));
    });
    QFile::remove(Store());
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("xclimb down\r\nmove s\r\n"));
    // Its step undone as one, back to the file's text.
    QTest::keyClick(ScriptBoxOf(w.main), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(ScriptBoxOf(w.main), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n\r\nclimb tree"));
}
#endif

// The undo of a Reload gives both boxes their text back, and the journal keeps both.
void RecoveryTest::aReloadUndoneIsRecoveredAsItStands() {
    Stop([this](ShownWindow& w) {
        OpenBytes(w, Script(), "#c\r\nmove n");
        ScriptBox* box = ScriptBoxOf(w.main);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("x"));
        w.main.findChild<CommentBox*>(QStringLiteral("MemComment"))
            ->setText(QStringLiteral("mine"));
        WriteBytes(Script(), "#theirs\r\nput w");
        emit w.main.findChild<DiskChangeBar*>()->ReloadAsked();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    });
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("xmove n"));
    QCOMPARE(w.main.Comment(), QStringLiteral("mine"));
    QVERIFY(w.main.IsModified());
}

void RecoveryTest::theCaretAndTheKeptLinesComeBackAndUndoReachesTheFile() {
    Stop([this](ShownWindow& w) {
        OpenBytes(w, Script(), "#c\r\nmove n\r\nput w\r\nlook\r\nmove s");
        MenuItem(w.main, "ReverseScript1")->trigger();
        ScriptBoxOf(w.main)->setCursorPosition(2, 3);
    });
    ShownWindow w(Store());
    w.questions.answers.push_back(QStringLiteral("yes"));
    QTRY_COMPARE(w.questions.asked.size(), 1);
    ScriptBox* box = ScriptBoxOf(w.main);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n\r\nlook\r\nput w\r\nmove s\r\n"));
    QCOMPARE(w.main.StatusText(2), QStringLiteral("Kept: 2"));
    int line = -1, index = -1;
    box->getCursorPosition(&line, &index);
    QCOMPARE(line, 2);
    QCOMPARE(index, 3);
    QCOMPARE(w.main.StatusText(1), QStringLiteral("Modified"));
    // The file's text is the save point still.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n\r\nput w\r\nlook\r\nmove s"));
    QCOMPARE(w.main.StatusText(1), QString());
    QVERIFY(!w.main.IsModified());
}

void RecoveryTest::aFileAnotherCopyIsEditingOpensOnlyWhenTheUserSays_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("no") << QStringLiteral("no") << false;
    QTest::newRow("yes") << QStringLiteral("yes") << true;
}

void RecoveryTest::aFileAnotherCopyIsEditingOpensOnlyWhenTheUserSays() {
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    ShownWindow first(Store());
    OpenBytes(first, Script(), "#c\r\nmove n");
    QTest::keyClicks(ScriptBoxOf(first.main), QStringLiteral("x"));
    first.main.findChild<JournalKeeper*>()->SyncNow();
    QCOMPARE(Journals().size(), 1);

    ShownWindow second(folder->Path(QStringLiteral("second.reg")));
    QCoreApplication::processEvents();
    second.questions.asked.clear();
    second.questions.answers = {Script(), answer};
    second.main.Open1Click();
    QCOMPARE(second.questions.asked.size(), 2);
    QCOMPARE(second.questions.asked.back(),
             QStringLiteral("Another copy of Script Velkar is editing %1, with unsaved changes. "
                            "Open it here anyway?")
                 .arg(QDir::toNativeSeparators(Script())));
    QCOMPARE(second.main.Document().IsOpen(), opened);
    QCOMPARE(second.main.Script().Text(), opened ? QStringLiteral("move n") : QString());
    // The first copy's edits and journal are its own still.
    QCOMPARE(first.main.Script().Text(), QStringLiteral("xmove n"));
    QCOMPARE(Journals().size(), 1);
}

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
