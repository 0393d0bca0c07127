// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Journal.h"
#include "files/EditJournal.h"
#include "files/JournalReplay.h"
#include "files/Recovery.h"
#include "platform/Failure.h"
#include "platform/JournalFile.h"

#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Journal::Edit;

// These tests follow the edit journal from its bytes outward: records are encoded and read back,
// the edits read are replayed onto a script's text and comment, and EditJournal keeps such records
// in a folder. SomeJournal builds one header, one base and three edits of different kinds, which
// both the reading and the replay tests use, so a changed edit here changes the offsets and
// results they expect. In the folder tests, Rest names the script, Add hands over edits and
// SyncNow puts them on disk, in that order, before a test looks at the files.
QByteArray SomeJournal() {
    Journal::Identity identity;
    // The comma, the space, the two-byte letter and the line feed must all come back unchanged, so
    // none of them may end a field or the record.
    identity.path = QStringLiteral("/scripts/tower, ü\n.vlk");
    identity.stamp = {true, true, 7, 9, 13, 123456789};
    identity.hash = QByteArray(32, '\x5a');
    identity.pid = 4242;
    identity.host = QStringLiteral("box");
    // The base holds the file's bytes with CR LF, but edit positions count in the text without the
    // comment line and with single line feeds: "move n" and its line feed take 7 bytes, so
    // position 7 is where "put w" begins.
    return Journal::HeaderRecord(identity) + Journal::BaseRecord("#c\r\nmove n\r\nput w") +
           Journal::EditRecord({Edit::Text, 7, "put w", "put e\nlook"}) +
           Journal::EditRecord({Edit::Comment, 0, {}, "the tower"}) +
           Journal::EditRecord({Edit::Tool, 0, {}, "reverse"});
}

TEST(Journal, ReadsBackWhatWasWritten) {
    const Journal::Contents contents = Journal::Read(SomeJournal());
    EXPECT_FALSE(contents.cutShort);
    EXPECT_EQ(contents.identity.path, QStringLiteral("/scripts/tower, ü\n.vlk"));
    EXPECT_EQ(contents.identity.stamp, (FileStamp{true, true, 7, 9, 13, 123456789}));
    EXPECT_EQ(contents.identity.hash, QByteArray(32, '\x5a'));
    EXPECT_EQ(contents.identity.pid, 4242);
    EXPECT_EQ(contents.base, QByteArray("#c\r\nmove n\r\nput w"));
    ASSERT_EQ(contents.edits.size(), 3u);
    EXPECT_EQ(contents.edits[0].position, 7);
    EXPECT_EQ(contents.edits[0].removed, QByteArray("put w"));
    EXPECT_EQ(contents.edits[0].inserted, QByteArray("put e\nlook"));
    EXPECT_EQ(contents.edits[1].kind, Edit::Comment);
    EXPECT_EQ(contents.edits[2].inserted, QByteArray("reverse"));
}

// A crash in the middle of a write leaves a record cut short; a spoilt byte a record whose check
// fails. Either way the records before it are read, and none after.
TEST(Journal, ACutOrSpoiltRecordEndsTheReading) {
    const QByteArray whole = SomeJournal();
    // The last record starts just after this line feed. A cut exactly there leaves two whole edits
    // and no remainder, so cutShort stays false; one byte more leaves part of a third record and
    // sets it.
    const qsizetype lastStart = whole.lastIndexOf("\nT ") + 1;
    for (qsizetype cut = lastStart; cut < whole.size(); ++cut) {
        const Journal::Contents contents = Journal::Read(whole.left(cut));
        EXPECT_EQ(contents.edits.size(), 2u) << cut;
        EXPECT_EQ(contents.cutShort, cut > lastStart) << cut;
    }
    QByteArray spoilt = whole;
    // The first "put e" lies in the first edit, as the base has "put w". The two edits after it
    // are intact, yet they are dropped too, since they build on the one that is lost.
    spoilt[whole.indexOf("put e")] = 'X';
    const Journal::Contents contents = Journal::Read(spoilt);
    EXPECT_TRUE(contents.edits.empty());
    EXPECT_TRUE(contents.cutShort);
    // Without a whole header and base there is nothing to apply edits to, so Read throws instead
    // of returning contents marked as cut short. The last of the three ends inside the header
    // record.
    for (const QByteArray& unreadable :
         {QByteArray(), QByteArray("H 3 0\nabc\n"), whole.left(whole.indexOf("\nB ") - 3)})
        EXPECT_THROW(Journal::Read(unreadable), Failure);
}

TEST(JournalReplay, ReplaysTextCommentAndToolsAndStopsAtAnEditThatDoesNotFit) {
    const Replayed start = BoxesOfFile("#c\r\nmove n\r\nput w", QStringLiteral("/s/a.vlk"));
    EXPECT_EQ(start.text, QByteArray("move n\nput w"));
    EXPECT_EQ(start.comment, QStringLiteral("c"));
    // The first edit gives "move n", "put e", "look". The tool then turns the order round and
    // makes "move n" into "move s", while "put e" keeps its direction.
    const Replayed replayed = Replay(start, Journal::Read(SomeJournal()).edits);
    EXPECT_TRUE(replayed.whole);
    EXPECT_EQ(replayed.text, QByteArray("look\nput e\nmove s\n"));
    EXPECT_EQ(replayed.comment, QStringLiteral("the tower"));

    const struct {
        Edit edit;
    } misfits[] = {
        {{Edit::Text, 3, "put", ""}},       // removes what the text does not hold there
        {{Edit::Text, 40, "", "x"}},        // beyond the text
        {{Edit::Text, 0, "", "\xff"}},      // no UTF-8
        {{Edit::Tool, 0, {}, "backwards"}}, // no tool of this version
    };
    // Each misfit stands between two edits that fit. The "x" before it stays and the "y" after it
    // is never applied, so replay keeps the good beginning instead of undoing it or skipping
    // ahead. After the "x" the text is 13 bytes long, which puts position 40 outside it.
    for (const auto& misfit : misfits) {
        const Replayed stopped =
            Replay(start, {{Edit::Text, 0, "", "x"}, misfit.edit, {Edit::Text, 0, "", "y"}});
        EXPECT_FALSE(stopped.whole);
        EXPECT_EQ(stopped.text, QByteArray("xmove n\nput w"));
    }
    // Between the two bytes of "é" is no place for an edit.
    const Replayed accent = Replay({QByteArray("\xc3\xa9"), QString()}, {{Edit::Text, 1, "", "x"}});
    EXPECT_FALSE(accent.whole);
}

class AJournal : public testing::Test {
protected:
    // Members are initialised in this order, and the paths are built from the folder. The journal
    // comes last, so it is also destroyed first, while the list its callback appends to still
    // exists.
    TempFolder folder;
    QString script = folder.Path(QStringLiteral("tower.vlk"));
    QString journals = folder.Path(QStringLiteral("state/script-velkar"));
    QStringList failures;
    EditJournal journal{journals, [this](const Failure& f) { failures << f.Message(); }};

    // Gives an empty list also when the folder does not exist yet, so tests may call it before the
    // first write.
    QStringList Files() const {
        return QDir(journals).entryList({QStringLiteral("*.journal")}, QDir::Files);
    }
};

TEST_F(AJournal, HoldsTheFileItBeganFromAndTheEditsAndGoesAtRest) {
    WriteBytes(script, "#c\r\nmove n");
    journal.Rest(script);
    // Position 6 is the end of "move n"; the comment line of the file is not counted.
    journal.Add({Edit::Text, 6, "", "\nput w"});
    EXPECT_TRUE(Files().isEmpty()); // nothing is written before it is synced
    journal.SyncNow();
    ASSERT_EQ(Files().size(), 1);
    const QString path = QDir(journals).filePath(Files().front());
    EXPECT_EQ(journal.Path(), path);
    // The owner's and the current user's read and write bits are masked out. Any bit left over,
    // such as one for the group or an execute bit, fails the test.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    struct stat folderStat {};
    ASSERT_EQ(::stat(QFile::encodeName(journals).constData(), &folderStat), 0);
    EXPECT_EQ(folderStat.st_mode & 0777, 0700u);
    // Held while this copy writes it, so that no other copy takes it.
    EXPECT_TRUE(JournalHeld(path));
    EXPECT_TRUE(LeftJournals(journals).empty());
    const Journal::Contents contents = Journal::Read(ReadBytes(path));
    EXPECT_EQ(contents.identity.path, script);
    EXPECT_EQ(contents.base, QByteArray("#c\r\nmove n"));
    EXPECT_EQ(contents.identity.hash.size(), 32);
    ASSERT_EQ(contents.edits.size(), 1u);
    EXPECT_EQ(contents.edits[0].inserted, QByteArray("\nput w"));
    // A save, an open or a close: the journal goes.
    journal.Rest(script);
    // The folder is looked at only after a sync, so the test does not depend on when the removal
    // is carried out.
    journal.SyncNow();
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(AJournal, AJournalNoCopyHoldsIsLeftForTheNextStart) {
    WriteBytes(script, "#c\r\nmove n");
    {
        EditJournal stopped(journals, [](const Failure&) {});
        stopped.Rest(script);
        // No SyncNow follows: the edit must have reached the disk by the time the object is
        // destroyed at the end of the block.
        stopped.Add({Edit::Comment, 0, {}, "changed"});
    } // gone as a killed copy goes: its journal stays, and its lock with the copy
    const std::vector<LeftJournal> left = LeftJournals(journals, script);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_TRUE(left[0].contents);
    EXPECT_EQ(left[0].contents->edits.size(), 1u);
    EXPECT_TRUE(LeftJournals(journals, folder.Path(QStringLiteral("other.vlk"))).empty());
    WriteBytes(QDir(journals).filePath(QStringLiteral("spoilt.journal")), "no journal");
    // Without a script, the journals of all scripts are listed. A file that is no journal is
    // listed as well, with the reason in its unreadable field, and does not stop the others from
    // being found.
    const std::vector<LeftJournal> all = LeftJournals(journals);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const LeftJournal& j) { return !j.unreadable.isEmpty(); }),
              1);
}

TEST_F(AJournal, AFolderThatCannotBeWrittenIsSaidOnceAndTheEditsGoOn) {
    // A file where the folder would be stops root as it stops anyone.
    QDir().mkpath(QFileInfo(journals).path());
    WriteBytes(journals, "in the way");
    WriteBytes(script, "#c\r\nmove n");
    journal.Rest(script);
    // Every round hands over a new edit and syncs again while the obstacle remains, so a report
    // per attempt would give three messages instead of one.
    for (int k = 0; k < 3; ++k) {
        journal.Add({Edit::Text, 0, "", "x"});
        journal.SyncNow();
    }
    EXPECT_EQ(failures.size(), 1);
}

} // namespace
