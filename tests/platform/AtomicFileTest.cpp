// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto every kind of target: what the file holds after a failure, and that nothing but
// the file is left behind.
#include "platform/AtomicFile.h"

#include "FailureOf.h"
#include "FileFailures.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat StatusOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

const QByteArray Old("#old\r\nmove n\r\n");
const QByteArray New = "#new\r\n" + QByteArray(200000, 'n');

TEST(AtomicFile, AFifoIsWrittenAsAStreamAndStaysAFifo) {
    TempFolder folder;
    const QString fifo = folder.Path(QStringLiteral("f.vlk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray got;
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            got = in.readAll();
    });
    WriteFileAtomically(fifo, New);
    reader.join();
    EXPECT_EQ(got, New);
    EXPECT_TRUE(S_ISFIFO(StatusOf(fifo).st_mode));
}

TEST(AtomicFile, ADeviceIsWrittenNotReplaced) {
    WriteFileAtomically(QStringLiteral("/dev/null"), New);
    EXPECT_TRUE(S_ISCHR(StatusOf(QStringLiteral("/dev/null")).st_mode));
    try {
        WriteFileAtomically(QStringLiteral("/dev/full"), New);
        ADD_FAILURE() << "a full device took the bytes";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.OneLine(), QStringLiteral("Stream write error: No space left on device"));
        EXPECT_EQ(failure.Path(), QStringLiteral("/dev/full"));
    }
    EXPECT_TRUE(S_ISCHR(StatusOf(QStringLiteral("/dev/full")).st_mode));
}

// A writable file in a folder the user may not write to: written where it stands, its backup in
// the user's cache while that lasts. The tests run as another user when they run as root.
class AFolderThatMayNotBeWritten : public testing::Test {
protected:
    AFolderThatMayNotBeWritten() {
        ::chmod(QFile::encodeName(root.Folder()).constData(), 0755);
        QDir().mkpath(folder);
        QDir().mkpath(cache);
        ::chmod(QFile::encodeName(cache).constData(), 0777);
    }
    // Puts the old file in the folder, then takes the folder's write permission away.
    void Prepare() {
        WriteBytes(path, Old);
        ::chmod(QFile::encodeName(path).constData(), 0666);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
    }
    QString Save(long fileSizeLimit = -1) {
        return RunInChild({fileSizeLimit, true}, [this] {
            ::setenv("XDG_CACHE_HOME", QFile::encodeName(cache).constData(), 1);
            WriteFileAtomically(path, New);
        });
    }
    QStringList LeftOver() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden) +
               QDir(cache + QStringLiteral("/script-velkar/backups")).entryList(QDir::Files);
    }
    TempFolder root;
    QString folder = root.Path(QStringLiteral("theirs"));
    QString cache = root.Path(QStringLiteral("cache"));
    QString path = folder + QStringLiteral("/a.vlk");
};

TEST_F(AFolderThatMayNotBeWritten, GetsTheNewBytesInTheSameFile) {
    Prepare();
    const ino_t inode = StatusOf(path).st_ino;
    EXPECT_EQ(Save(), QString());
    EXPECT_EQ(ReadBytes(path), New);
    EXPECT_EQ(StatusOf(path).st_ino, inode);
    EXPECT_EQ(LeftOver(), QStringList{QStringLiteral("a.vlk")});
}

TEST_F(AFolderThatMayNotBeWritten, KeepsTheOldBytesPastTheFileSizeLimit) {
    Prepare();
    EXPECT_EQ(Save(4096), QStringLiteral("Stream write error"));
    EXPECT_EQ(ReadBytes(path), Old);
    EXPECT_EQ(LeftOver(), QStringList{QStringLiteral("a.vlk")});
}

TEST_F(AFolderThatMayNotBeWritten, KeepsTheOldBytesOnAFullDisk) {
    TmpfsMount disk(folder, QStringLiteral("size=64k,mode=0755"));
    if (!disk.Mounted())
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs";
    Prepare();
    EXPECT_EQ(Save(), QStringLiteral("Stream write error"));
    EXPECT_EQ(ReadBytes(path), Old);
    EXPECT_EQ(LeftOver(), QStringList{QStringLiteral("a.vlk")});
}

// On a full disk a file with two names keeps its old bytes, whether the new bytes or the backup
// of the old ones do not fit, and the failure says so in the system's words.
TEST(AtomicFile, AFileWithTwoNamesKeepsItsOldBytesOnAFullDisk) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {Old, New},                                   // the new bytes do not fit
        {"#large\r\n" + QByteArray(40000, 'n'), Old}, // the backup does not fit
    };
    for (const auto& [old, replacement] : cases) {
        TempFolder root;
        const QString folder = root.Path(QStringLiteral("disk"));
        QDir().mkpath(folder);
        TmpfsMount disk(folder, QStringLiteral("size=64k"));
        if (!disk.Mounted())
            GTEST_SKIP() << "this machine does not allow mounting a tmpfs";
        const QString path = folder + QStringLiteral("/a.vlk");
        const QString other = folder + QStringLiteral("/b.vlk");
        WriteBytes(path, old);
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                  0);
        try {
            WriteFileAtomically(path, replacement);
            ADD_FAILURE() << "more bytes than the disk holds";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.OneLine(),
                      QStringLiteral("Stream write error: No space left on device"));
        }
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(ReadBytes(other), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("a.vlk"), QStringLiteral("b.vlk")}));
    }
}

// A backup left by a save that was killed is found for its file, beside it or in the cache.
TEST(AtomicFile, ABackupLeftBehindIsFoundForItsFile) {
    TempFolder root;
    const QString path = root.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, Old);
    EXPECT_EQ(LeftSaveBackups(path), QStringList());
    for (bool beside : {true, false}) {
        const QString backup = SaveBackupPath(path, beside);
        QDir().mkpath(QFileInfo(backup).absolutePath());
        WriteBytes(backup, Old);
        WriteBytes(backup + QStringLiteral("-2"), Old);
        EXPECT_EQ(LeftSaveBackups(path), QStringList({backup, backup + QStringLiteral("-2")}))
            << beside;
        EXPECT_EQ(LeftSaveBackups(root.Path(QStringLiteral("b.vlk"))), QStringList());
        QFile::remove(backup);
        QFile::remove(backup + QStringLiteral("-2"));
    }
    EXPECT_EQ(SaveBackupPath(path, true), path + QStringLiteral(".velkar-backup"));
}

// A save never overwrites the copy an earlier one left: that may be the only whole old text.
TEST(AtomicFile, ASaveKeepsTheBackupAnEarlierOneLeft) {
    TempFolder root;
    const QString path = root.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, Old);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(root.Path(QStringLiteral("b.vlk"))).constData()),
              0);
    const QString left = SaveBackupPath(path, true);
    WriteBytes(left, "#older\r\n");
    WriteFileAtomically(path, New);
    EXPECT_EQ(ReadBytes(path), New);
    EXPECT_EQ(ReadBytes(left), QByteArray("#older\r\n"));
    EXPECT_EQ(LeftSaveBackups(path), QStringList{left});
    // Its own copy went with it: a failing save leaves none either.
    const QString message =
        RunWithFileSizeLimit(4096, [&] { WriteFileAtomically(path, New + New); });
    EXPECT_EQ(message, QStringLiteral("Stream write error"));
    EXPECT_EQ(ReadBytes(path), New);
    EXPECT_EQ(LeftSaveBackups(path), QStringList{left});
}

} // namespace
