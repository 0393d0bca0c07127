// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks the list of recent files in memory: RecordRecent puts a new path into the first of five
// slots, moves the others down and tells whether the list changed, and RecentCaption turns a slot
// into its caption.
QStringList Slots(const RecentFileList& recent) {
    return QStringList(recent.paths.begin(), recent.paths.end());
}

TEST(RecentFiles, NewestFirstAndTheSixthPushesOutTheFirst) {
    RecentFileList recent;
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(RecordRecent(recent, QStringLiteral("/s/%1.vlk").arg(k)));
    EXPECT_EQ(Slots(recent),
              QStringList({"/s/6.vlk", "/s/5.vlk", "/s/4.vlk", "/s/3.vlk", "/s/2.vlk"}));
}

TEST(RecentFiles, AListedPathChangesNothingAndCaseCounts) {
    RecentFileList recent;
    for (const char* path : {"/s/a.vlk", "/s/b.vlk", "/s/c.vlk", "/s/d.vlk"})
        RecordRecent(recent, QString::fromLatin1(path));
    const QStringList before = Slots(recent);
    // A listed path is not moved to the front: "/s/a.vlk" stays in the fourth slot.
    EXPECT_FALSE(RecordRecent(recent, QStringLiteral("/s/a.vlk")));
    EXPECT_EQ(Slots(recent), before);
    EXPECT_TRUE(RecordRecent(recent, QStringLiteral("/s/A.vlk")));
    EXPECT_EQ(Slots(recent).mid(0, 2), QStringList({"/s/A.vlk", "/s/d.vlk"}));
}

TEST(RecentFiles, CaptionCarriesTheAccessKeyAndShowsAnAmpersandAsItself) {
    EXPECT_EQ(RecentCaption(1, QStringLiteral("/s/a.vlk")), QStringLiteral("&1 /s/a.vlk"));
    // Qt takes a single ampersand as the mark of an access key, so one in a path must be doubled.
    EXPECT_EQ(RecentCaption(5, QStringLiteral("/s/R&D.vlk")), QStringLiteral("&5 /s/R&&D.vlk"));
    EXPECT_EQ(RecentCaption(3, QString()), QStringLiteral("&3 "));
}

} // namespace
