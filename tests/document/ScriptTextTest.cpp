// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ScriptText.h"

#include "NaiveText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks ScriptText's line handling with fixed count cases, edits at the text's edges, and long
// random runs compared with NaiveText, a model that keeps the whole text in one string. The random
// tests give the same operation to both objects and then compare text, count and lines, so the
// model's text also decides which indexes come next. Seeds are fixed, so a failing sequence can be
// replayed.
struct CountCase {
    const char* name;
    const char* text;
    int count;
};

class LineCount : public testing::TestWithParam<CountCase> {};

TEST_P(LineCount, FollowsTheRunsLessAnEmptyLastOne) {
    EXPECT_EQ(ScriptText(QString::fromLatin1(GetParam().text)).Count(), GetParam().count);
}

// A text splits at CR LF into runs, and an empty last run is not counted. "a\r\n\r\n" has the runs
// "a", "" and "", so its count is 2; "" has one empty run, so 0.
INSTANTIATE_TEST_SUITE_P(ScriptText, LineCount,
                         testing::Values(CountCase{"empty", "", 0}, CountCase{"one_line", "a", 1},
                                         CountCase{"final_break", "a\r\n", 1},
                                         CountCase{"break_alone", "\r\n", 1},
                                         CountCase{"empty_second", "a\r\n\r\n", 2},
                                         CountCase{"two_lines", "a\r\nb", 2},
                                         CountCase{"lone_lf_is_a_character", "a\nb", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptText, GetGivesAtMostTheFirst4096CharactersAndEmptyForMissingLines) {
    const QString longLine(5000, QLatin1Char('x'));
    ScriptText text(longLine + CrLf + QStringLiteral("b"));
    // Get cuts the 5000 characters to 4096, while Line returns them whole. QString() equals any
    // empty string, so the checks below do not tell a missing line from an empty one.
    EXPECT_EQ(text.Get(0), longLine.left(4096));
    EXPECT_EQ(text.Line(0), longLine);
    EXPECT_EQ(text.Get(1), QStringLiteral("b"));
    EXPECT_EQ(text.Get(2), QString());
    EXPECT_EQ(text.Get(-1), QString());
    EXPECT_EQ(ScriptText().Get(0), QString());
}

TEST(ScriptText, EditsAtTheEdgesOfTheText) {
    ScriptText empty;
    empty.Insert(0, QStringLiteral("S"));
    EXPECT_EQ(empty.Text(), QStringLiteral("S\r\n"));

    ScriptText twoLines(QStringLiteral("a\r\nb"));
    // Deleting the last line leaves the break before it, and the empty run after that break is not
    // counted.
    twoLines.Delete(1);
    EXPECT_EQ(twoLines.Text(), QStringLiteral("a\r\n"));
    EXPECT_EQ(twoLines.Count(), 1);

    ScriptText oneLine(QStringLiteral("x"));
    oneLine.Insert(0, QStringLiteral("S"));
    oneLine.Delete(1);
    EXPECT_EQ(oneLine.Text(), QStringLiteral("S\r\n"));

    ScriptText finalBreak(QStringLiteral("a\r\n"));
    // Index 1 is the empty run after the final break: it equals Count(), yet an insert there is
    // accepted.
    finalBreak.Insert(1, QStringLiteral("b"));
    EXPECT_EQ(finalBreak.Text(), QStringLiteral("a\r\nb\r\n"));
}

TEST(ScriptText, NotifiesOncePerChangeAndNeverForNoChange) {
    ScriptText text(QStringLiteral("a\r\nb"));
    int notified = 0;
    text.SetChangeListener([&notified] { ++notified; });
    // Equal content, equal whole text and an index past the end each leave the text unchanged, so
    // none may notify.
    text.Put(0, QStringLiteral("a"));
    text.SetText(QStringLiteral("a\r\nb"));
    text.Delete(5);
    EXPECT_EQ(notified, 0);
    text.Put(0, QStringLiteral("c"));
    text.Insert(0, QStringLiteral("d"));
    text.Delete(0);
    text.SetText(QStringLiteral("z"));
    EXPECT_EQ(notified, 4);

    ScriptText empty;
    empty.SetChangeListener([&notified] { ++notified; });
    empty.Delete(0);
    EXPECT_EQ(notified, 4);
}

TEST(ScriptText, MatchesTheDefinitionsOverLongRandomSequences) {
    // CR and LF also come as separate pieces, so a random string can hold half a break or form a
    // whole one by joining "\r" and "\n".
    const QStringList pieces = {QString(),
                                QStringLiteral("a"),
                                QStringLiteral("move n"),
                                QStringLiteral("\r\n"),
                                QStringLiteral("\r"),
                                QStringLiteral("\n"),
                                QStringLiteral("put w")};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        auto randomText = [&] {
            QString s;
            for (int n = pick(4); n > 0; --n)
                s += pieces[pick(int(pieces.size()))];
            return s;
        };
        ScriptText text;
        NaiveText naive;
        int notified = 0;
        text.SetChangeListener([&notified] { ++notified; });
        // Applies one operation to both and checks: one notification exactly when it changed.
        auto apply = [&](auto&& onText, auto&& onNaive) {
            const QString before = naive.text;
            // The listener stays registered for the whole sequence, so the counter must restart
            // for each operation.
            notified = 0;
            onText();
            onNaive();
            EXPECT_EQ(notified, naive.text == before ? 0 : 1);
        };
        for (int step = 0; step < 3000; ++step) {
            // With three runs k goes from -1 to 3, which takes in one index before the text and
            // one past its runs.
            const int k = pick(naive.Runs() + 2) - 1;
            const QString s = randomText();
            // SetText is possible only at steps 0, 500 and so on up to 2500. Drawn more often, its
            // short texts would keep cutting the script down before it could grow.
            switch (pick(step % 500 == 0 ? 5 : 4)) {
            case 0:
                apply([&] { text.Put(k, s); }, [&] { naive.Put(k, s); });
                break;
            case 1:
            case 2: // inserts twice as often as deletes, so that the text grows over chunks
                apply([&] { text.Insert(k, s); }, [&] { naive.Insert(k, s); });
                break;
            case 3:
                apply([&] { text.Delete(k); }, [&] { naive.Delete(k); });
                break;
            default: {
                const QString all = randomText() + randomText();
                apply([&] { text.SetText(all); }, [&] { naive.text = all; });
                break;
            }
            }
            ASSERT_EQ(text.Text(), naive.text) << "seed " << seed << " step " << step;
            ASSERT_EQ(text.Count(), naive.Count());
            // The split keeps an empty last run, so runs.size() is the first index with no run at
            // all.
            const QStringList runs = naive.text.split(CrLf);
            ASSERT_EQ(text.Get(-1), QString());
            ASSERT_EQ(text.Get(int(runs.size())), QString());
            for (int line = 0; line < int(runs.size()); ++line)
                ASSERT_EQ(text.Get(line), runs[line]) << "line " << line;
        }
    }
}

TEST(ScriptText, KeepsItsLinesAcrossManyChunks) {
    ScriptText text;
    NaiveText naive;
    std::mt19937 random(42);
    for (int step = 0; step < 6000; ++step) {
        const int k = int(random() % unsigned(naive.Runs()));
        const QString s = QString::number(step);
        // The first 4000 steps only insert; after that inserts and deletes are equally likely, so
        // the text stays long while lines vanish from its middle.
        if (step < 4000 || random() % 2) {
            text.Insert(k, s);
            naive.Insert(k, s);
        } else {
            text.Delete(k);
            naive.Delete(k);
        }
    }
    ASSERT_EQ(text.Text(), naive.text);
    // Reading every 97th run samples the whole length without comparing thousands of lines.
    for (int k = 0; k < naive.Runs(); k += 97)
        ASSERT_EQ(text.Get(k), naive.Run(k));
}

} // namespace
