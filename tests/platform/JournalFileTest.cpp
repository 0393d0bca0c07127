// SPDX-License-Identifier: GPL-3.0-or-later
// A journal's life on each system: held while its copy writes it, left for the next start when
// that copy stops, taken over there, and gone once removed.
#include "platform/JournalFile.h"

#include "TempFolder.h"
#include "platform/Failure.h"

#include <gtest/gtest.h>

namespace {

const QByteArray First("header record\n");
const QByteArray Later("edit record\n");

TEST(JournalFiles, AreHeldWhileWrittenLeftWhenStoppedAndTakenOver) {
    TempFolder root;
    const QString folder = root.Path(QStringLiteral("journals"));
    const QString path = folder + QStringLiteral("/a.journal");
    {
        JournalFile journal(path);
        journal.Append(First + Later);
        EXPECT_TRUE(JournalHeld(path));
        // What a held journal holds is still read, by its own copy too.
        EXPECT_EQ(journal.Read(1024), First + Later);
        EXPECT_TRUE(LeftJournalFiles(folder, 1024, 1024).empty());
        EXPECT_THROW(JournalFile::TakeOver(path), Failure);
        EXPECT_THROW(JournalFile journal2(path), Failure);
    }
    EXPECT_FALSE(JournalHeld(path));
    const std::vector<LeftJournalFile> left = LeftJournalFiles(folder, First.size(), 1024);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].path, path);
    EXPECT_EQ(left[0].head, First);
    EXPECT_TRUE(left[0].unreadable.isEmpty());
    EXPECT_FALSE(LeftJournalFiles(folder, 1024, 8)[0].unreadable.isEmpty());

    const std::unique_ptr<JournalFile> taken = JournalFile::TakeOver(path);
    EXPECT_TRUE(JournalHeld(path));
    taken->CutTo(First.size());
    taken->Append(Later + Later);
    EXPECT_EQ(taken->Read(1024), First + Later + Later);
    EXPECT_THROW(taken->Read(4), Failure);
    taken->Remove();
    EXPECT_FALSE(JournalHeld(path));
    EXPECT_TRUE(LeftJournalFiles(folder, 1024, 1024).empty());
    EXPECT_THROW(JournalFile::TakeOver(path), Failure);
}

TEST(JournalFiles, AreKeptInAFolderOfTheirOwn) {
    TempFolder root;
    EXPECT_TRUE(LeftJournalFiles(root.Path(QStringLiteral("none")), 1024, 1024).empty());
    EXPECT_NO_THROW(CheckJournalFolder(root.Path(QStringLiteral("none"))));
    WriteBytes(root.Path(QStringLiteral("file")), "x");
    EXPECT_THROW(CheckJournalFolder(root.Path(QStringLiteral("file"))), Failure);
}

// The copy of a file into a journal, from the journal's end where it falls within a block and
// where a block begins, and the journal read back, across the pieces either is made in; the
// bytes that pass through the program are those written. A source that cannot be read so far
// appends nothing.
TEST(JournalFiles, CopyAFileInAndReadItBackInPieces) {
    TempFolder root;
    const QString source = root.Path(QStringLiteral("tower.vlk"));
    QByteArray bytes;
    for (int line = 0; bytes.size() < 3 * 1024 * 1024 + 7; ++line)
        bytes += "move n" + QByteArray::number(line) + "\r\n";
    WriteBytes(source, bytes);
    const QByteArray copied = bytes.first(bytes.size() - 5);
    for (const QByteArray& before : {First, QByteArray(4096, 'h')}) {
        SCOPED_TRACE(before.size());
        const QString path = root.Path(QStringLiteral("journals/%1.journal").arg(before.size()));
        JournalFile journal(path);
        journal.Append(before);
        QByteArray passed;
        const JournalFile::Copied how = journal.AppendCopyOf(
            source, copied.size(), [&passed](QByteArrayView piece) { passed += piece; });
        ASSERT_NE(how, JournalFile::Copied::Not);
        if (how == JournalFile::Copied::ThroughPieces) {
            EXPECT_EQ(passed, copied);
        }
        journal.Append(Later);
        EXPECT_EQ(journal.Size(), before.size() + copied.size() + Later.size());
        QByteArray pieces;
        journal.ReadPieces(before.size(), copied.size(), [&pieces](QByteArrayView piece) {
            EXPECT_LE(piece.size(), 1024 * 1024);
            pieces += piece;
        });
        EXPECT_EQ(pieces, copied);
        // Written over, and appended after: the append still goes at the end.
        journal.Overwrite(0, "HEAD");
        journal.Append(Later);
        const QByteArray whole = journal.Read(qint64(1) << 30);
        EXPECT_EQ(whole, "HEAD" + before.sliced(4) + copied + Later + Later);
        const qint64 size = journal.Size();
        for (const QString& unread : {root.Path(QStringLiteral("none")), root.Path(QString())})
            EXPECT_EQ(journal.AppendCopyOf(unread, 1, [](QByteArrayView) {}),
                      JournalFile::Copied::Not);
        EXPECT_EQ(journal.AppendCopyOf(source, bytes.size() + 1, [](QByteArrayView) {}),
                  JournalFile::Copied::Not);
        EXPECT_EQ(journal.Size(), size);
        journal.Append(Later);
        EXPECT_EQ(journal.Read(qint64(1) << 30), whole + Later);
        EXPECT_THROW(journal.ReadPieces(size, 2 * Later.size(), [](QByteArrayView) {}), Failure);
    }
}

} // namespace
