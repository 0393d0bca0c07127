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

} // namespace
