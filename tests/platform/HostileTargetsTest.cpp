// SPDX-License-Identifier: GPL-3.0-or-later
// Saves where other users' links, sticky folders and long or odd names stand in the way: each
// writes the file it was given and nothing else, and keeps the file's owner and mode.
#include "platform/AtomicFile.h"

#include "FileFailures.h"
#include "TempFolder.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "platform/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Old("#old\r\nmove n\r\n");
const QByteArray New("#new\r\nmove s\r\n");

QByteArray Name(const QString& path) { return EncodeFileName(path); }

struct stat LinkStatus(const QString& path) {
    struct stat status {};
    ::lstat(Name(path).constData(), &status);
    return status;
}

bool Exists(const QString& path) { return ::access(Name(path).constData(), F_OK) == 0; }

// What the folder holds, hidden names included.
QStringList Held(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool Root() { return ::geteuid() == 0; }

class HostileTargets : public testing::Test {
protected:
    HostileTargets() { ::chmod(Name(root.Folder()).constData(), 0755); }
    QString Make(const QString& name, const QByteArray& bytes, mode_t mode = 0644) {
        const QString path = root.Path(name);
        WriteBytes(path, bytes);
        ::chmod(Name(path).constData(), mode);
        return path;
    }
    TempFolder root;
};

// A link planted at the backup's name, leading nowhere or to another file, is neither followed
// nor removed, nor taken for a backup: the save takes the next free name.
TEST_F(HostileTargets, ABackupNeverGoesThroughALinkAtItsName) {
    const QString path = Make(QStringLiteral("a.vlk"), Old);
    ASSERT_EQ(::link(Name(path).constData(), Name(root.Path(QStringLiteral("b.vlk"))).constData()),
              0);
    const QString planted = root.Path(QStringLiteral("planted"));
    const QString victim = Make(QStringLiteral("victim"), "theirs", 0600);
    const QString first = SaveBackupPath(path, true);
    ASSERT_EQ(::symlink(Name(planted).constData(), Name(first).constData()), 0);
    ASSERT_EQ(::symlink(Name(victim).constData(), Name(first + QStringLiteral("-2")).constData()),
              0);
    EXPECT_EQ(LeftSaveBackups(path), QStringList());
    WriteFileAtomically(path, New);
    EXPECT_EQ(ReadBytes(path), New);
    EXPECT_FALSE(Exists(planted));
    EXPECT_EQ(ReadBytes(victim), QByteArray("theirs"));
    EXPECT_TRUE(S_ISLNK(LinkStatus(first).st_mode));
    EXPECT_TRUE(S_ISLNK(LinkStatus(first + QStringLiteral("-2")).st_mode));
    EXPECT_EQ(LeftSaveBackups(path), QStringList());
}

// Only the user's own regular files are what a save left; another user's file is not.
TEST_F(HostileTargets, OnlyTheUsersOwnFilesAreTakenForLeftovers) {
    const QString path = Make(QStringLiteral("a.vlk"), Old);
    const QString backup = Make(QFileInfo(SaveBackupPath(path, true)).fileName(), Old);
    const QString copy = Make(QFileInfo(SaveNewCopyPath(path)).fileName(), New);
    EXPECT_EQ(LeftSaveBackups(path), QStringList{backup});
    EXPECT_EQ(LeftSaveNewCopies(path), QStringList{copy});
    EXPECT_EQ(SaveLeftoverNotes(path),
              QStringList({Messages::SaveBackupLeft(backup), Messages::SaveNewCopyLeft(copy)}));
    if (!Root())
        GTEST_SKIP() << "another user's files need root to make";
    ASSERT_EQ(::chown(Name(backup).constData(), OtherUser, OtherUser), 0);
    ASSERT_EQ(::chown(Name(copy).constData(), OtherUser, OtherUser), 0);
    EXPECT_EQ(LeftSaveBackups(path), QStringList());
    EXPECT_EQ(LeftSaveNewCopies(path), QStringList());
}

// The new bytes left under the hidden name by a save killed before its rename are told of, and
// removed once the file holds them anyway.
TEST_F(HostileTargets, NewBytesLeftUnderTheHiddenNameGoOnceTheFileHoldsThem) {
    const QString path = Make(QStringLiteral("a.vlk"), Old);
    const QString copy = Make(QFileInfo(SaveNewCopyPath(path)).fileName(), New);
    EXPECT_EQ(SaveNewCopyPath(path), root.Path(QStringLiteral(".a.vlk.velkar-new")));
    EXPECT_EQ(LeftSaveNewCopies(path), QStringList{copy});
    WriteFileAtomically(path, New);
    EXPECT_EQ(LeftSaveNewCopies(path), QStringList());
    EXPECT_EQ(Held(root.Folder()), QStringList{QStringLiteral("a.vlk")});
}

// A replaced file keeps its mode, and its owner and group where the user may give them.
TEST_F(HostileTargets, AReplacedFileKeepsItsModeOwnerAndGroup) {
    const QString path = Make(QStringLiteral("a.vlk"), Old, 0640);
    if (Root()) {
        ASSERT_EQ(::chown(Name(path).constData(), OtherUser, OtherUser), 0);
    }
    const struct stat before = LinkStatus(path);
    WriteFileAtomically(path, New);
    const struct stat after = LinkStatus(path);
    EXPECT_EQ(ReadBytes(path), New);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(Held(root.Folder()), QStringList{QStringLiteral("a.vlk")});
}

// In a sticky folder another user's file may not be replaced: it is written where it stands,
// its owner kept, its backup gone with the save.
TEST_F(HostileTargets, AnotherUsersFileInAStickyFolderIsWrittenWhereItStands) {
    if (!Root())
        GTEST_SKIP() << "another user's save needs root to start";
    const QString folder = root.Path(QStringLiteral("shared"));
    QDir().mkpath(folder);
    ::chmod(Name(folder).constData(), 01777);
    const QString path = folder + QStringLiteral("/a.vlk");
    WriteBytes(path, Old);
    ::chmod(Name(path).constData(), 0666);
    const struct stat before = LinkStatus(path);
    EXPECT_EQ(RunInChild({-1, true}, [&] { WriteFileAtomically(path, New); }), QString());
    const struct stat after = LinkStatus(path);
    EXPECT_EQ(ReadBytes(path), New);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(Held(folder), QStringList{QStringLiteral("a.vlk")});
}

// A link is followed to its file, and the file's own folder decides how it is written: one that
// may not be written gets the new bytes in place, and the link stays a link.
TEST_F(HostileTargets, ALinkIntoAFolderThatMayNotBeWrittenIsWrittenThrough) {
    const QString theirs = root.Path(QStringLiteral("theirs"));
    const QString mine = root.Path(QStringLiteral("mine"));
    const QString cache = root.Path(QStringLiteral("cache"));
    for (const QString& folder : {theirs, mine, cache})
        QDir().mkpath(folder);
    ::chmod(Name(mine).constData(), 0777);
    ::chmod(Name(cache).constData(), 0777);
    const QString target = theirs + QStringLiteral("/t.vlk");
    WriteBytes(target, Old);
    ::chmod(Name(target).constData(), 0666);
    ::chmod(Name(theirs).constData(), Root() ? 0755 : 0555);
    const QString link = mine + QStringLiteral("/l.vlk");
    ASSERT_EQ(::symlink(Name(target).constData(), Name(link).constData()), 0);
    EXPECT_EQ(RunInChild({-1, true},
                         [&] {
                             ::setenv("XDG_CACHE_HOME", Name(cache).constData(), 1);
                             WriteFileAtomically(link, New);
                         }),
              QString());
    EXPECT_EQ(ReadBytes(target), New);
    EXPECT_TRUE(S_ISLNK(LinkStatus(link).st_mode));
    EXPECT_EQ(Held(theirs), QStringList{QStringLiteral("t.vlk")});
    EXPECT_EQ(Held(mine), QStringList{QStringLiteral("l.vlk")});
    ::chmod(Name(theirs).constData(), 0755);
}

// The cache folder of our own is never another place a link leads to.
TEST_F(HostileTargets, ACacheFolderThatIsALinkIsRefused) {
    const QString theirs = root.Path(QStringLiteral("theirs"));
    const QString cache = root.Path(QStringLiteral("cache"));
    const QString elsewhere = root.Path(QStringLiteral("elsewhere"));
    for (const QString& folder : {theirs, cache, elsewhere}) {
        QDir().mkpath(folder);
        ::chmod(Name(folder).constData(), 0777);
    }
    ASSERT_EQ(::symlink(Name(elsewhere).constData(),
                        Name(cache + QStringLiteral("/script-velkar")).constData()),
              0);
    const QString path = theirs + QStringLiteral("/a.vlk");
    WriteBytes(path, Old);
    ::chmod(Name(path).constData(), 0666);
    ::chmod(Name(theirs).constData(), Root() ? 0755 : 0555);
    EXPECT_EQ(RunInChild({-1, true},
                         [&] {
                             ::setenv("XDG_CACHE_HOME", Name(cache).constData(), 1);
                             WriteFileAtomically(path, New);
                         }),
              Messages::CannotCreateFile(cache + QStringLiteral("/script-velkar/backups")));
    EXPECT_EQ(ReadBytes(path), Old);
    EXPECT_EQ(Held(elsewhere), QStringList());
    ::chmod(Name(theirs).constData(), 0755);
}

// A name as long as a folder holds still gets a temporary name and a backup name of its own.
TEST_F(HostileTargets, ALongNameSavesEitherWay) {
    const QString name = QString(246, QLatin1Char('a')) + QStringLiteral("ä.vlk");
    ASSERT_EQ(Name(name).size(), 252);
    const QString path = Make(name, Old);
    WriteFileAtomically(path, New);
    EXPECT_EQ(ReadBytes(path), New);
    ASSERT_EQ(::link(Name(path).constData(), Name(root.Path(QStringLiteral("b.vlk"))).constData()),
              0);
    WriteFileAtomically(path, Old);
    EXPECT_EQ(ReadBytes(path), Old);
    EXPECT_EQ(Held(root.Folder()), QStringList({name, QStringLiteral("b.vlk")}));
    EXPECT_LE(Name(QFileInfo(SaveBackupPath(path, true)).fileName()).size(), 255);
    EXPECT_LE(Name(QFileInfo(SaveNewCopyPath(path)).fileName()).size(), 255);
}

} // namespace
