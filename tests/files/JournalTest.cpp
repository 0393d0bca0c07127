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
#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include "FileFailures.h"

#include <sys/stat.h>
#endif

namespace {

using Journal::Edit;

// A journal as an earlier version wrote it, which is still read: the SHA-256 of the file in its
// header, the file's bytes in a record checked as every other.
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

TEST(Journal, KeepsTheCaretAndTheKeptLinesAmongTheEdits) {
    const std::vector<KeptLine> kept{{2, QStringLiteral("look ")}, {3, QStringLiteral("put é")}};
    const QByteArray whole =
        SomeJournal() + Journal::EditRecord({Edit::Caret, 9}) +
        Journal::EditRecord({Edit::Kept, 0, {}, Journal::KeptRecordText(kept)}) +
        Journal::EditRecord({Edit::Kept, 0, {}, Journal::KeptRecordText({})});
    const Journal::Contents contents = Journal::Read(whole);
    ASSERT_EQ(contents.edits.size(), 6u);
    EXPECT_FALSE(contents.cutShort);
    EXPECT_EQ(contents.edits[3].kind, Edit::Caret);
    EXPECT_EQ(contents.edits[3].position, 9);
    EXPECT_EQ(Journal::KeptFromRecord(contents.edits[4].inserted), kept);
    EXPECT_EQ(Journal::KeptFromRecord(contents.edits[5].inserted), std::vector<KeptLine>());
    // A journal of an earlier version, without them, reads as it did.
    EXPECT_EQ(Journal::Read(SomeJournal()).edits.size(), 3u);
    // Kept records that do not hold numbered lines end the reading there.
    for (const QByteArray& misread : {QByteArray("0 look\n"), QByteArray("2 look"),
                                      QByteArray("two look\n"), QByteArray("3\n")}) {
        const Journal::Contents bad =
            Journal::Read(SomeJournal() + Journal::EditRecord({Edit::Kept, 0, {}, misread}));
        EXPECT_TRUE(bad.cutShort) << misread.constData();
        EXPECT_EQ(bad.edits.size(), 3u) << misread.constData();
    }
}

TEST(JournalReplay, ReplaysTextCommentAndToolsAndStopsAtAnEditThatDoesNotFit) {
    const std::vector<Edit> edits = Journal::Read(SomeJournal()).edits;
    Replayed replayed(QByteArray("move n\nput w"), QStringLiteral("c"));
    EXPECT_EQ(Replay(replayed, edits), edits.size());
    EXPECT_EQ(replayed.text, QByteArray("look\nput e\nmove s\n"));
    EXPECT_EQ(replayed.comment, QStringLiteral("the tower"));

    const struct {
        Edit edit;
    } misfits[] = {
        {{Edit::Text, 3, "put", ""}},       // removes what the text does not hold there
        {{Edit::Text, 40, "", "x"}},        // beyond the text
        {{Edit::Text, 0, "", "\xff"}},      // no UTF-8
        {{Edit::Tool, 0, {}, "backwards"}}, // no tool of this version
        {{Edit::Caret, 40}},                // a caret beyond the text
    };
    for (const auto& misfit : misfits) {
        Replayed stopped(QByteArray("move n\nput w"), QString());
        EXPECT_EQ(
            Replay(stopped, {{Edit::Text, 0, "", "x"}, misfit.edit, {Edit::Text, 0, "", "y"}}), 1u);
        EXPECT_EQ(stopped.text, QByteArray("xmove n\nput w"));
    }
    // Between the two bytes of "é" is no place for an edit.
    Replayed accent(QByteArray("\xc3\xa9"), QString());
    EXPECT_EQ(Replay(accent, {{Edit::Text, 1, "", "x"}}), 0u);
}

// The caret and the kept lines reach the target in turn, and an undone tool's step ends the kept
// lines it told.
TEST(JournalReplay, PutsTheCaretAndTheKeptLinesBackInTurn) {
    struct Shown : Replayed {
        using Replayed::Replayed;
        void PlaceCaret(qsizetype position) override { carets.push_back(position); }
        void ShowKept(const std::vector<KeptLine>& lines) override { kept.push_back(lines); }
        std::vector<qsizetype> carets;
        std::vector<std::vector<KeptLine>> kept;
    };
    const QByteArray walk("move n\nput w"), back("put w\nmove s\n");
    const std::vector<KeptLine> lines{{1, QStringLiteral("put w")}};
    Shown shown(walk, QString());
    EXPECT_EQ(Replay(shown, {{Edit::Tool, 0, {}, "reverse", Journal::HashOf(back)},
                             {Edit::Kept, 0, {}, Journal::KeptRecordText(lines)},
                             {Edit::Caret, 5},
                             {Edit::Undo, 0, {}, {}, Journal::HashOf(walk)},
                             {Edit::Caret, 12}}),
              5u);
    EXPECT_EQ(shown.carets, (std::vector<qsizetype>{5, 12}));
    EXPECT_EQ(shown.kept, (std::vector<std::vector<KeptLine>>{lines, {}}));
}

// A tool's run and the undo and redo of its step carry the hash of the text they left: a replay
// that would leave another stops there, the text as the step before left it.
TEST(JournalReplay, PutsToolStepsBackAsTheyWereTakenAndStopsWhereTheTextDiffers) {
    const QByteArray walk("move n\nput w"), back("put w\nmove s\n");
    const Edit reverse{Edit::Tool, 0, {}, "reverse", Journal::HashOf(back)};
    const Edit typed{Edit::Text, 0, "", "x"}, untyped{Edit::Text, 0, "x", ""};
    const Edit undo{Edit::Undo, 0, {}, {}, Journal::HashOf(walk)};
    const Edit redo{Edit::Redo, 0, {}, {}, Journal::HashOf(back)};
    const Edit otherUndo{Edit::Undo, 0, {}, {}, Journal::HashOf(QByteArray("move e"))};
    const Edit otherTool{Edit::Tool, 0, {}, "reverse", Journal::HashOf(QByteArray("move e"))};
    // A step held by its result: a way back that went by exit pairs or a world map.
    const QByteArray round("climb down\nmove s\n");
    const Edit result{Edit::Result, 0, {}, round, Journal::HashOf(round)};
    const Edit spoilt{Edit::Result, 0, {}, round, Journal::HashOf(back)};
    const struct {
        const char* what;
        std::vector<Edit> edits;
        std::size_t put;
        QByteArray text;
    } rows[] = {
        {"a tool", {reverse}, 1, back},
        {"its step undone past a typed key undone", {reverse, typed, untyped, undo}, 4, walk},
        {"undone, redone and typed on", {reverse, undo, redo, typed}, 4, "x" + back},
        {"a tool of an earlier journal, without a hash", {{Edit::Tool, 0, {}, "reverse"}}, 1, back},
        {"a tool whose result differs", {typed, otherTool, untyped}, 1, "x" + walk},
        {"an undo that gives another text", {reverse, otherUndo}, 1, back},
        {"an undo with no step to undo", {typed, undo}, 1, "x" + walk},
        {"a redo with no step undone", {reverse, redo}, 1, back},
        {"a step held by its result, undone and redone",
         {result, undo, {Edit::Redo, 0, {}, {}, Journal::HashOf(round)}, typed},
         4,
         "x" + round},
        {"a result that is not what its hash says", {typed, spoilt}, 1, "x" + walk},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Replayed replayed(walk, QStringLiteral("c"));
        EXPECT_EQ(Replay(replayed, row.edits), row.put);
        EXPECT_EQ(replayed.text, row.text);
        // Written and read back, the records hold the same.
        QByteArray records;
        for (const Edit& edit : row.edits)
            records += Journal::EditRecord(edit);
        Journal::Identity identity;
        identity.path = QStringLiteral("/s.vlk");
        const std::vector<Edit> read =
            Journal::Read(Journal::HeaderRecord(identity) + records).edits;
        ASSERT_EQ(read.size(), row.edits.size());
        for (std::size_t k = 0; k < read.size(); ++k) {
            EXPECT_EQ(read[k].hash, row.edits[k].hash);
            EXPECT_EQ(read[k].inserted, row.edits[k].inserted);
        }
    }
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
    journal.Add({Edit::Text, 6, "", "\nput w"});
    EXPECT_TRUE(Files().isEmpty()); // nothing is written before it is synced
    journal.SyncNow();
    ASSERT_EQ(Files().size(), 1);
    const QString path = QDir(journals).filePath(Files().front());
    EXPECT_EQ(journal.Path(), path);
    // The modes of the journal and its folder; Windows keeps them to the user by the folder's ACL.
#ifndef _WIN32
    EXPECT_EQ(QFileInfo(path).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    struct stat folderStat {};
    ASSERT_EQ(::stat(QFile::encodeName(journals).constData(), &folderStat), 0);
    EXPECT_EQ(folderStat.st_mode & 0777, 0700u);
#endif
    // Held while this copy writes it, so that no other copy takes it.
    EXPECT_TRUE(JournalHeld(path));
    EXPECT_TRUE(LeftJournals(journals).empty());
    const Journal::Contents contents = Journal::Read(ReadBytes(path));
    EXPECT_EQ(contents.identity.path, script);
    EXPECT_EQ(contents.base, QByteArray("#c\r\nmove n"));
    EXPECT_EQ(contents.identity.hash, Journal::FileHash([](const auto& piece) {
                  piece("#c\r\n");
                  piece("move n");
              }));
    ASSERT_EQ(contents.edits.size(), 1u);
    EXPECT_EQ(contents.edits[0].inserted, QByteArray("\nput w"));
    // A save, an open or a close: the journal goes.
    journal.Rest(script);
    journal.SyncNow();
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(AJournal, AJournalNoCopyHoldsIsLeftForTheNextStart) {
    WriteBytes(script, "#c\r\nmove n");
    {
        EditJournal stopped(journals, [](const Failure&) {});
        stopped.Rest(script);
        stopped.Add({Edit::Comment, 0, {}, "changed"});
    } // gone as a killed copy goes: its journal stays, and its lock with the copy
    const std::vector<LeftJournal> left = LeftJournals(journals, script);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_TRUE(left[0].identity);
    EXPECT_EQ(left[0].identity->path, script);
    EXPECT_TRUE(LeftJournals(journals, folder.Path(QStringLiteral("other.vlk"))).empty());
    WriteBytes(QDir(journals).filePath(QStringLiteral("spoilt.journal")), "no journal");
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
    for (int k = 0; k < 3; ++k) {
        journal.Add({Edit::Text, 0, "", "x"});
        journal.SyncNow();
    }
    EXPECT_EQ(failures.size(), 1);
}

// Modes, owners, links and fifos: POSIX's alone.
#ifndef _WIN32
// Only journals of the user's own, in a folder of the user's own, are offered; a journal made
// by a copy that was told nothing else is.
TEST(LeftJournals, TrustOnlyTheUsersOwnFolderAndFiles) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        bool needsRoot;
        // Makes the folder `folder` with the journal of `script` in it, or something else.
        std::function<void(const QString& folder, const QByteArray& journal)> make;
        bool offered;
        bool folderRefused;
    } rows[] = {
        {"a journal of the user's own", false,
         [](const QString& f, const QByteArray& j) { WriteBytes(f + "/a.journal", j); }, true,
         false},
        {"a folder others may write, fixed", false,
         [](const QString& f, const QByteArray& j) {
             WriteBytes(f + "/a.journal", j);
             ::chmod(QFile::encodeName(f).constData(), 0777);
         },
         true, false},
        {"a link to a journal", false,
         [](const QString& f, const QByteArray& j) {
             WriteBytes(f + "/../elsewhere", j);
             QFile::link(f + "/../elsewhere", f + "/a.journal");
         },
         false, false},
        {"a FIFO", false,
         [](const QString& f, const QByteArray&) {
             ::mkfifo(QFile::encodeName(f + "/a.journal").constData(), 0600);
         },
         false, false},
        {"an empty journal", false,
         [](const QString& f, const QByteArray&) { WriteBytes(f + "/a.journal", ""); }, false,
         false},
        {"a folder that is a link", false,
         [](const QString& f, const QByteArray& j) {
             QDir().rename(f, f + "-real");
             WriteBytes(f + "-real/a.journal", j);
             QFile::link(f + "-real", f);
         },
         false, true},
        {"another user's journal", true,
         [](const QString& f, const QByteArray& j) {
             WriteBytes(f + "/a.journal", j);
             ::chown(QFile::encodeName(f + "/a.journal").constData(), 65534, 65534);
         },
         false, false},
        {"another user's folder", true,
         [](const QString& f, const QByteArray& j) {
             WriteBytes(f + "/a.journal", j);
             ::chmod(QFile::encodeName(f).constData(), 0777);
             ::chown(QFile::encodeName(f).constData(), 65534, 65534);
         },
         false, true},
    };
    Journal::Identity identity;
    identity.path = QStringLiteral("/scripts/tower.vlk");
    const QByteArray journal =
        Journal::HeaderRecord(identity) + Journal::EditRecord({Edit::Comment, 0, {}, "x"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && !root)
            continue; // only root can make another user's files
        TempFolder folder;
        const QString journals = folder.Path(QStringLiteral("script-velkar"));
        ASSERT_TRUE(QDir().mkpath(journals));
        ::chmod(QFile::encodeName(journals).constData(), 0700);
        row.make(journals, journal);
        if (row.folderRefused) {
            EXPECT_THROW(LeftJournals(journals), Failure);
            QStringList failures;
            {
                EditJournal refused(journals, [&](const Failure& f) { failures << f.Message(); });
                refused.Rest(identity.path);
                refused.Add({Edit::Comment, 0, {}, "y"});
                refused.SyncNow();
            }
            EXPECT_EQ(failures.size(), 1);
            EXPECT_EQ(QDir(journals).entryList({QStringLiteral("*.journal")}).size(), 1);
            continue;
        }
        const std::vector<LeftJournal> left = LeftJournals(journals);
        EXPECT_EQ(left.size(), row.offered ? 1u : 0u);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(journals).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 022, 0u);
    }
}
#endif

// A journal larger than one could grow is named as unreadable without being read.
TEST(LeftJournals, AJournalLargerThanTheLimitIsNotRead) {
    TempFolder folder;
    const QString journals = folder.Path(QStringLiteral("script-velkar"));
    ASSERT_TRUE(QDir().mkpath(journals));
    ::chmod(QFile::encodeName(journals).constData(), 0700);
    QFile sparse(journals + QStringLiteral("/big.journal"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(Journal::SizeLimit + 1));
    sparse.close();
    const std::vector<LeftJournal> left = LeftJournals(journals);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0].identity);
    EXPECT_TRUE(left[0].unreadable.contains(QStringLiteral("larger than 1024 MiB")))
        << left[0].unreadable.toStdString();
    EXPECT_THROW(JournalFile::TakeOver(left[0].file)->Read(Journal::SizeLimit), Failure);
}

// The journal's beginning, stopped at each of its stages as a kill stops it: what is left is
// the file, from the journal's copy or else from the disk, and the edits whole before the stop.
TEST_F(AJournal, AStopAtEveryStageOfItsBeginningLeavesTheFileAndTheEditsWritten) {
    QByteArray file = "#c\r\n";
    while (file.size() < 3 * 1024 * 1024)
        file += "move n" + QByteArray::number(file.size()) + "\r\n";
    WriteBytes(script, file);
    journal.Rest(script);
    const std::vector<Edit> typed{{Edit::Text, 0, "", "x"}, {Edit::Text, 1, "", "y"}};
    for (const Edit& edit : typed) {
        journal.Add(edit);
        journal.SyncNow();
    }
    const QByteArray whole = ReadBytes(journal.Path());
    const Journal::Contents written = Journal::Read(whole);
    ASSERT_EQ(written.base, file);
    ASSERT_EQ(written.edits.size(), typed.size());
    const qsizetype header = whole.indexOf("\nF ") + 1;
    const QByteArray line = Journal::FileRecordLine(file.size());
    const QByteArray started = whole.first(header) + line;
    // The copy starts at a block, where a file system that can shares the file's blocks.
    EXPECT_EQ(started.size() % Journal::BlockSize, 0);
    const qsizetype first = written.startEnd, second = written.editEnds[0];
    const struct {
        const char* stage;
        QByteArray left;
        std::size_t edits;
    } stages[] = {
        {"made", {}, 0},
        {"header half written", whole.first(header / 2), 0},
        {"header written", started, 0},
        {"base half copied", started + file.first(file.size() / 2), 0},
        {"base copied, its line not written", started + file + '\n', 0},
        {"base whole", whole.first(first), 0},
        {"first edit half written", whole.first((first + second) / 2), 0},
        {"first edit written", whole.first(second), 1},
        {"second edit half written", whole.first(second + 3), 1},
        {"every edit written", whole, 2},
    };
    const QString left = QDir(journals).filePath(QStringLiteral("left.journal"));
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.stage);
        WriteBytes(left, stage.left);
        const std::vector<LeftJournal> offered = LeftJournals(journals, script);
        if (stage.left.size() < header) {
            // Nothing to offer, or a journal told as unreadable, never edits on another text.
            EXPECT_TRUE(offered.empty() || !offered[0].identity);
            continue;
        }
        ASSERT_EQ(offered.size(), 1u);
        const Journal::Contents contents = Journal::Read(stage.left);
        EXPECT_EQ(contents.base.value_or(ReadBytes(script)), file);
        ASSERT_EQ(contents.edits.size(), stage.edits);
        for (std::size_t k = 0; k < stage.edits; ++k)
            EXPECT_EQ(contents.edits[k].inserted, typed[k].inserted);
    }
    EXPECT_TRUE(failures.isEmpty());
}

// A file that another program changed after it was read is not taken as the edits' beginning.
TEST_F(AJournal, AFileChangedSinceItWasReadIsNotCopied) {
    WriteBytes(script, "#c\r\nmove n");
    journal.Rest(script);
    WriteBytes(script, "#c\r\nmove s, theirs");
    journal.Add({Edit::Text, 6, "", "x"});
    journal.SyncNow();
    const Journal::Contents contents = Journal::Read(ReadBytes(journal.Path()));
    EXPECT_FALSE(contents.base);
    EXPECT_FALSE(contents.cutShort);
    EXPECT_EQ(contents.edits.size(), 1u);
}

// The full disk is made with a file size limit, POSIX's alone.
#ifndef _WIN32
// A journal that could not get its first records, as on a full disk, in its header or in the
// copy of the file, is not left behind.
TEST(AJournalOnAFullDisk, LeavesNoEmptyJournal) {
    TempFolder folder;
    const QString journals = folder.Path(QStringLiteral("script-velkar"));
    const QString script = folder.Path(QStringLiteral("tower.vlk"));
    WriteBytes(script, "#c\r\n" + QByteArray(64 * 1024, 'n'));
    for (const long limit : {16, 8192})
        EXPECT_EQ(RunWithFileSizeLimit(limit,
                                       [&] {
                                           int failures = 0;
                                           EditJournal journal(journals,
                                                               [&](const Failure&) { ++failures; });
                                           journal.Rest(script);
                                           journal.Add({Edit::Text, 0, "", "x"});
                                           journal.SyncNow();
                                           if (failures != 1)
                                               throw Failure(QStringLiteral("not told"));
                                       }),
                  QString());
    EXPECT_TRUE(QDir(journals).exists());
    EXPECT_TRUE(QDir(journals).entryList({QStringLiteral("*.journal")}).isEmpty());
}
#endif

} // namespace
