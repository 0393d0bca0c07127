// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WorldChoices.h"
#include "files/SettingValues.h"

#include <gtest/gtest.h>

namespace {

QString Script(int k) { return QStringLiteral("/s/%1.vlk").arg(k); }

WorldChoice Choice(int k, int room) {
    return {Script(k), QStringLiteral("/m/town\t\"%1\".tt").arg(k), room};
}

} // namespace

TEST(WorldChoicesTest, KeepsTheNewestForAsManyScriptsAsTheRecentFiles) {
    SettingValues settings;
    for (int k = 0; k < RecentFileList::SlotCount + 1; ++k)
        KeepWorldChoice(settings, Choice(k, 100 + k));
    EXPECT_FALSE(WorldChoiceFor(settings, Script(0)));
    for (int k = 1; k <= RecentFileList::SlotCount; ++k)
        EXPECT_EQ(WorldChoiceFor(settings, Script(k)), Choice(k, 100 + k));
    // Kept again, a script's choice takes its place at the front, and the oldest stays.
    KeepWorldChoice(settings, Choice(1, 7));
    EXPECT_EQ(WorldChoiceFor(settings, Script(1)), Choice(1, 7));
    EXPECT_EQ(WorldChoiceFor(settings, Script(2)), Choice(2, 102));
    EXPECT_TRUE(settings.Text(Setting::WorldMap1).contains(QStringLiteral("1.vlk")));
}

TEST(WorldChoicesTest, ForgottenAloneAndValuesOfAnotherShapeKept) {
    SettingValues settings;
    settings.Set(Setting::WorldMap1, QStringLiteral("not a choice"));
    KeepWorldChoice(settings, Choice(1, 3));
    KeepWorldChoice(settings, Choice(2, 4));
    ForgetWorldChoice(settings, Script(1));
    EXPECT_FALSE(WorldChoiceFor(settings, Script(1)));
    EXPECT_EQ(WorldChoiceFor(settings, Script(2)), Choice(2, 4));
    EXPECT_EQ(settings.Text(Setting::WorldMap2), QStringLiteral("not a choice"));
    EXPECT_TRUE(settings.Text(Setting::WorldMap3).isEmpty());
}
