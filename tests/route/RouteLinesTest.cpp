// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/RouteLines.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The lines of a text as a text box breaks them, each with its break.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        lines.push_back(text.substr(start, at + 1 - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string Unbroken(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

Room EndOf(const RouteBlocks& blocks) {
    Room end;
    for (const auto& block : blocks)
        end = end + block->by;
    return end;
}

// Lines of every kind: each step, lines that only look like one, and empty ones.
std::string RandomLine(std::mt19937& random) {
    static const char* const lines[] = {
        "move n",  "move s",    "move e",          "move w",       "move ne",
        "move sw", "move up",   "move down",       "move go up",   "move go down",
        "put w",   "put go up", "move sneak e",    "put sneak nw", "sneak s",
        "look",    "move x",    "move  n",         "move n ",      "movee",
        "put",     "",          "move sneak down", "move go n",    "say \xc3\xa9t\xc3\xa9"};
    return lines[random() % std::size(lines)];
}

std::string RandomBreak(std::mt19937& random) {
    static const char* const breaks[] = {"\n", "\r\n", "\r"};
    return breaks[random() % 3];
}

std::string RandomText(std::mt19937& random, int lines) {
    std::string text;
    for (int k = 0; k < lines; ++k)
        text += RandomLine(random) + RandomBreak(random);
    return text;
}

// Where an edit falls: at the start, the end, or anywhere, as often as not a line's start.
size_t RandomPlace(std::mt19937& random, const std::string& text) {
    switch (random() % 4) {
    case 0:
        return 0;
    case 1:
        return text.size();
    case 2: {
        const size_t at = random() % (text.size() + 1);
        const size_t start = text.find_last_of("\r\n", at == 0 ? 0 : at - 1);
        return at == 0 || start == std::string::npos ? 0 : start + 1;
    }
    }
    return random() % (text.size() + 1);
}

// The text after an edit; the lines it changed replaced in the route, with a few more on either
// side as a text box may re-read. Whether the route says any line changed.
bool EditAndFollow(std::mt19937& random, std::string& text, RouteLines& route) {
    const size_t at = RandomPlace(random, text);
    // Now and then thousands of lines go or come at once, so that blocks split and join.
    const size_t reach = random() % 10 == 0 ? 40000 : random() % 3 == 0 ? 60 : 1;
    const size_t removed = std::min(text.size() - at, size_t(random() % reach));
    std::string inserted;
    switch (random() % 10 == 0 ? 3 : random() % 3) {
    case 0:
        break;
    case 1:
        inserted = std::string(1, "nsewx \r\n"[random() % 8]);
        break;
    case 2:
        inserted = RandomText(random, 1 + int(random() % 4));
        break;
    case 3:
        inserted = RandomText(random, int(random() % 3000));
        break;
    }
    const std::vector<std::string> before = LinesOf(text);
    text = text.substr(0, at) + inserted + text.substr(at + removed);
    const std::vector<std::string> after = LinesOf(text);
    size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same])
        ++same;
    size_t sameEnd = 0;
    while (sameEnd + same < before.size() && sameEnd + same < after.size() &&
           before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd])
        ++sameEnd;
    const size_t more = random() % 3;
    const size_t first = same > more ? same - more : 0;
    const size_t end = std::min(after.size(), after.size() - sameEnd + more);
    const size_t count = before.size() - (after.size() - end) - first;
    std::vector<LineCode> codes;
    for (size_t k = first; k < end; ++k)
        codes.push_back(LineCodeOf(Unbroken(after[k])));
    return route.Replace(int(first), int(count), codes);
}

TEST(RouteLines, FollowsEveryEditAsTheRouteReadAfresh) {
    std::mt19937 random(41);
    for (int run = 0; run < 4; ++run) {
        std::string text = RandomText(random, int(random() % 5000));
        RouteLines route;
        route.Replace(0, 1, LineCodesOf(text));
        std::vector<LineCode> codes = LineCodesOf(text);
        for (int edit = 0; edit < 500; ++edit) {
            const RouteBlocks taken = route.Blocks();
            const bool changed = EditAndFollow(random, text, route);
            const std::vector<std::string> lines = LinesOf(text);
            ASSERT_EQ(route.Lines(), int(lines.size())) << "run " << run << " edit " << edit;
            const Route fresh = ReadRouteOfText(text);
            int lastPut = -1;
            std::vector<LineCode> now;
            for (size_t k = 0; k < lines.size(); ++k) {
                now.push_back(LineCodeOf(Unbroken(lines[k])));
                ASSERT_EQ(route.CodeOf(int(k)), now.back()) << "run " << run << " edit " << edit;
                if (IsStepCode(now.back()) && KindOfCode(now.back()) == StepKind::Put)
                    lastPut = int(k);
            }
            // An edit that leaves every line what it was says so, and keeps the very blocks.
            ASSERT_EQ(changed, now != codes) << "run " << run << " edit " << edit;
            if (!changed) {
                ASSERT_EQ(route.Blocks(), taken);
            }
            codes = std::move(now);
            ASSERT_EQ(route.LastPutLine(), lastPut);
            ASSERT_EQ(EndOf(route.Blocks()), fresh.End());
            // The room after a line is the sum of the steps before it.
            const int after = int(random() % (lines.size() + 1));
            Room want;
            for (const Step& step : fresh.steps)
                if (step.line <= after)
                    want = want + step.By();
            ASSERT_EQ(route.RoomAfter(after), want) << "after line " << after;
        }
    }
}

TEST(RouteLines, ATakenCopyStaysAsItWasWhileTheLinesAreEdited) {
    RouteLines route;
    route.Replace(0, 1, LineCodesOf("move n\nput e\nlook\n"));
    const RouteBlocks taken = route.Blocks();
    route.Replace(1, 1, LineCodesOf("move s\nmove s"));
    EXPECT_EQ(EndOf(taken), (Room{1, 1, 0}));
    EXPECT_EQ(EndOf(route.Blocks()), (Room{0, -1, 0}));
    EXPECT_EQ(route.LastPutLine(), -1);
}

// The blocks of a route read whole, as a file's map is made, hold the codes its lines have as a
// text box reads them, the exit pairs' lines as pair steps.
TEST(RouteLines, OfARouteReadWholeAreItsLinesCoded) {
    const WayBackRules rules({{"climb tree", "climb down"}, {"dive", {}}}, {});
    std::mt19937 random(43);
    for (int run = 0; run < 20; ++run) {
        std::string text;
        for (int k = int(random() % 3000); k-- > 0;)
            text += (random() % 4 == 0 ? std::string(random() % 2 ? "climb tree" : "dive")
                                       : RandomLine(random)) +
                    RandomBreak(random);
        const Route route = ReadRouteOfText(text, rules);
        std::vector<LineCode> held;
        for (const auto& block : BlocksOfRoute(route))
            held.insert(held.end(), block->codes.begin(), block->codes.end());
        std::vector<LineCode> codes = LineCodesOf(text, rules);
        codes.resize(size_t(std::max(route.lines, 1)));
        ASSERT_EQ(held, codes) << "run " << run;
    }
    const LineCode pair = LineCodeOf("dive", rules);
    EXPECT_TRUE(IsStepCode(pair));
    EXPECT_EQ(KindOfCode(pair), PairStep);
    EXPECT_EQ(WayOfCode(pair), Room{});
    EXPECT_EQ(LineCodeOf("dive"), LineCodeOf("look"));
}

TEST(RouteLines, CodesTheLinesOfTextAsATextBoxBreaksThem) {
    const std::vector<LineCode> codes = LineCodesOf("move n\r\nlook\r\rput w\n");
    ASSERT_EQ(codes.size(), 5U);
    EXPECT_EQ(codes[0], LineCodeOf("move n"));
    EXPECT_EQ(codes[1], LineCodeOf("look"));
    EXPECT_EQ(codes[2], LineCodeOf(""));
    EXPECT_EQ(codes[3], LineCodeOf("put w"));
    EXPECT_EQ(codes[4], LineCodeOf(""));
    EXPECT_NE(LineCodeOf("look"), LineCodeOf(""));
}

} // namespace
