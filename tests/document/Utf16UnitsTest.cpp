// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-16 units of UTF-8 bytes, counted many at a time, are what decoding them gives.
#include "document/Utf8Script.h"

#include <QString>
#include <gtest/gtest.h>
#include <random>

TEST(Utf16Units, AreTheUnitsOfTheDecodedText) {
    const char* const characters[] = {"a",
                                      "\n",
                                      "\r",
                                      "\xC3\xA9",
                                      "\xE2\x82\xAC",
                                      "\xF0\x9F\x98\x80",
                                      "\xF4\x8F\xBF\xBF",
                                      "\xE2\x80\xA8"};
    std::mt19937 random(5);
    for (int run = 0; run < 60; ++run) {
        QByteArray bytes;
        // Past the blocks the count adds up at once, and with a stretch that ends none.
        const int count = int(random() % (run % 5 == 0 ? 20'000 : 100));
        for (int k = 0; k < count; ++k)
            bytes += characters[random() % (run % 3 == 0 ? 1 : std::size(characters))];
        EXPECT_EQ(Utf16Units(bytes), QString::fromUtf8(bytes).size()) << run;
        EXPECT_EQ(Utf16Units(QByteArrayView(bytes).sliced(0, 0)), 0);
    }
}
