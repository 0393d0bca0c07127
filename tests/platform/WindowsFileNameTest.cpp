// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' paths as the program holds them: "/" between the parts, a drive or a share first.
#include "platform/FileName.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(WindowsFileNames, AreMadeAbsoluteAndCleaned) {
    EXPECT_EQ(AbsoluteFileName(QStringLiteral("C:\\a\\..\\b.vlk")), QStringLiteral("C:/b.vlk"));
    EXPECT_EQ(AbsoluteFileName(QStringLiteral("\\\\?\\C:\\x\\y.vlk")),
              QStringLiteral("C:/x/y.vlk"));
    EXPECT_EQ(AbsoluteFileName(QStringLiteral("\\\\server\\share\\x\\..\\y.vlk")),
              QStringLiteral("//server/share/y.vlk"));
    EXPECT_EQ(AbsoluteFileName(QStringLiteral("b.vlk")),
              QDir::currentPath() + QStringLiteral("/b.vlk"));
    EXPECT_EQ(AbsoluteFileName(QStringLiteral("/b.vlk")),
              QDir::currentPath().left(2) + QStringLiteral("/b.vlk"));
    EXPECT_EQ(AbsoluteFileName(QString()), QString());
}

TEST(WindowsFileNames, KeepAnUnpairedSurrogate) {
    const QString odd = QStringLiteral("C:/x/") + QChar(0xD800) + QStringLiteral(".vlk");
    EXPECT_EQ(AbsoluteFileName(odd), odd);
    EXPECT_EQ(FolderOfFileName(odd), QStringLiteral("C:/x"));
}

TEST(WindowsFileNames, KeepTheSlashOfADrivesRoot) {
    EXPECT_EQ(FolderOfFileName(QStringLiteral("C:/y.vlk")), QStringLiteral("C:/"));
    EXPECT_EQ(FolderOfFileName(QStringLiteral("D:\\scripts\\y.vlk")), QStringLiteral("D:/scripts"));
}

} // namespace
