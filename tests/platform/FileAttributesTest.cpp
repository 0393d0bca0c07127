// SPDX-License-Identifier: GPL-3.0-or-later
// A saved file keeps its mode, ACL and user and security attributes exactly, as getfacl and
// getfattr show them, whether the save replaces it or writes it where it stands.
#include "platform/AtomicFile.h"

#include "FileFailures.h"
#include "TempFolder.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Shown {
    int status;
    QByteArray out;
};

Shown Shell(const QString& folder, const QString& command) {
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    shell.waitForFinished(30000);
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
            shell.readAllStandardOutput() + shell.readAllStandardError()};
}

ino_t InodeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

struct Case {
    const char* name;
    const char* prepare; // shell, in the folder that holds f.vlk with its ACL and attributes
    bool nobody;         // the save is nobody's, who owns the file and may not set security.*
    bool inPlace;        // the save keeps the file itself
};

const Case Cases[] = {
    {"Replaced", "", false, false},
    {"WrittenInPlaceBesideASecondName", "ln f.vlk g.vlk", false, true},
    // The new file would get the folder's default ACL, which the old one never had.
    {"ReplacedWithoutAnAclInAFolderWithADefaultOne",
     "setfacl -b f.vlk && chmod 640 f.vlk && setfacl -d -m u:nobody:rwx .", false, false},
    {"ReplacedByAnOwnerWhoMayNotSetSecurityAttributes", "chown 65534:65534 . f.vlk", true, false},
    // Its ACL is read all the same; a user.* attribute would need the right to read.
    {"ReplacedByAnOwnerWhoMayNotReadIt",
     "setfattr -x user.origin f.vlk && chown 65534:65534 . f.vlk && chmod 260 f.vlk", true, false},
};

const char* const Attributes =
    "chmod 640 f.vlk && setfacl -m u:nobody:rw f.vlk && setfattr -n user.origin -v download f.vlk";
// Root alone may set one.
const char* const SecurityAttribute = "security.velkar";

const char* const Show = "stat -c '%a %u:%g' f.vlk; getfacl f.vlk; getfattr -d -m - f.vlk";

class SavedAttributes : public testing::TestWithParam<Case> {};

TEST_P(SavedAttributes, AreWhatTheFileHadBefore) {
    const Case& c = GetParam();
    if (c.nobody && ::geteuid() != 0)
        GTEST_SKIP() << "another user's save needs root to start";
    TempFolder root;
    ::chmod(QFile::encodeName(root.Folder()).constData(), 0755);
    const QString folder = root.Path(QStringLiteral("box"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/f.vlk");
    WriteBytes(path, "#old\r\nmove n\r\n");
    ASSERT_EQ(Shell(folder, QStringLiteral("command -v setfacl getfacl setfattr getfattr")).status,
              0)
        << "the packages acl and attr are missing";
    if (Shell(folder, QString::fromLatin1(Attributes)).status != 0)
        GTEST_SKIP() << "the temporary folder's file system keeps no ACLs or user attributes";
    const bool labelled =
        ::geteuid() == 0 &&
        Shell(folder, QStringLiteral("setfattr -n %1 -v label f.vlk").arg(SecurityAttribute))
                .status == 0;
    const Shown prepared = Shell(folder, QString::fromLatin1(c.prepare));
    ASSERT_EQ(prepared.status, 0) << prepared.out.constData();
    QByteArray before = Shell(folder, QString::fromLatin1(Show)).out;
    const ino_t inode = InodeOf(path);
    EXPECT_EQ(RunInChild({-1, c.nobody}, [&] { WriteFileAtomically(path, "#new\r\nmove s\r\n"); }),
              QString());
    EXPECT_EQ(ReadBytes(path), QByteArray("#new\r\nmove s\r\n"));
    EXPECT_EQ(InodeOf(path) == inode, c.inPlace);
    if (c.nobody && labelled)
        before.replace(QByteArray(SecurityAttribute) + "=\"label\"\n", "");
    EXPECT_EQ(Shell(folder, QString::fromLatin1(Show)).out.toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(EachSave, SavedAttributes, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
