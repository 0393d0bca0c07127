// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

// The last character decides: '/' (0x2F) and '7' lie above '.' (0x2E) and gain a full stop, while
// ')', '-' and a space lie below it and '.' equals it, so those messages, like the empty one, come
// back unchanged.
TEST(Messages, AFullStopFollowsOnlyACharacterAboveTheFullStop) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot open file /home/ann/x.vlk", "Cannot open file /home/ann/x.vlk."},
        {"Stream write error", "Stream write error."},
        {"ends in 7", "ends in 7."},
        {"ends in /", "ends in /."},
        {"Invalid data type for 'Path'", "Invalid data type for 'Path'"},
        {"closing (paren)", "closing (paren)"},
        {"hyphen -", "hyphen -"},
        {"space ", "space "},
        {"already.", "already."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(Messages::WithFullStop(QString::fromLatin1(message)), QString::fromLatin1(shown));
}

} // namespace
