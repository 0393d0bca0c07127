// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/LineWalk.h"

#include <QString>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// A line as the walkers give it: its text and its break.
struct Walked {
    std::u16string text;
    qsizetype breakLength;
    bool operator==(const Walked&) const = default;
};

void PrintTo(const Walked& line, std::ostream* out) {
    *out << testing::PrintToString(QString::fromStdU16String(line.text).toStdString()) << "+"
         << line.breakLength;
}

template <typename Char, typename Lines>
std::vector<Walked> Gathered(const std::basic_string<Char>& text, const Lines& lines) {
    std::vector<Walked> walked;
    for (const TextLine line : lines) {
        const std::basic_string<Char> part = text.substr(size_t(line.start), size_t(line.Length()));
        walked.push_back({std::u16string(part.begin(), part.end()), line.breakLength});
    }
    return walked;
}

// Both walkers over both kinds of text, and a walk begun inside any line, agree with `lines`,
// which cover the text with their breaks.
template <typename Char>
void ExpectLines(const std::basic_string<Char>& text, const std::vector<Walked>& lines) {
    const auto size = qsizetype(text.size());
    EXPECT_EQ(Gathered(text, ForwardLines<Char>(text.data(), size)), lines);
    std::vector<Walked> backward(lines.rbegin(), lines.rend());
    EXPECT_EQ(Gathered(text, BackwardLines<Char>(text.data(), size)), backward);
    qsizetype start = 0;
    for (const Walked& line : lines) {
        const qsizetype end = start + qsizetype(line.text.size());
        for (qsizetype from = start; from <= end; ++from) {
            const TextLine found = LineFrom(text.data(), size, from);
            EXPECT_EQ(found.end, end);
            EXPECT_EQ(found.breakLength, line.breakLength);
        }
        start = end + line.breakLength;
    }
    EXPECT_EQ(start, size);
}

struct WalkCase {
    const char* name;
    std::string text;
    std::vector<Walked> lines;
};

TEST(LineWalk, OnlyCrLfACrOrAnLfEndsALine) {
    const WalkCase cases[] = {
        {"empty", "", {{u"", 0}}},
        {"one line", "move n", {{u"move n", 0}}},
        {"a final break", "a\n", {{u"a", 1}, {u"", 0}}},
        {"CR LF", "a\r\nb", {{u"a", 2}, {u"b", 0}}},
        {"every break", "a\rb\nc\r\n", {{u"a", 1}, {u"b", 1}, {u"c", 2}, {u"", 0}}},
        {"CR CR LF LF", "\r\r\n\n", {{u"", 1}, {u"", 2}, {u"", 1}, {u"", 0}}},
        {"LF CR", "\n\r", {{u"", 1}, {u"", 1}, {u"", 0}}},
        {"separators stay inside", "a\u2028b\u2029c\u0085d", {{u"a\u2028b\u2029c\u0085d", 0}}},
        {"VT and FF stay inside", "a\v\fb\r", {{u"a\v\fb", 1}, {u"", 0}}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Byte by byte: the UTF-8 of the separators is three bytes each.
        std::vector<Walked> bytes;
        for (const Walked& line : c.lines) {
            const std::string utf8 = QString::fromStdU16String(line.text).toStdString();
            bytes.push_back({std::u16string(utf8.begin(), utf8.end()), line.breakLength});
        }
        ExpectLines(c.text, bytes);
        ExpectLines(QString::fromStdString(c.text).toStdU16String(), c.lines);
    }
}

// Any text: the lines and their breaks make it up again, no line holds a CR or an LF, a break
// of two is a CR LF, and the walk backward meets every line the walk forward does.
TEST(LineWalk, TheLinesMakeUpTheText) {
    const char16_t alphabet[] = {u'a', u'\r', u'\n', u'\u2028', u'\u0085'};
    std::mt19937 random(5);
    for (int run = 0; run < 2000; ++run) {
        std::u16string text;
        const unsigned size = random() % 12;
        for (unsigned k = 0; k < size; ++k)
            text += alphabet[random() % std::size(alphabet)];
        SCOPED_TRACE(QString::fromStdU16String(text).toStdString());
        std::u16string made;
        std::vector<TextLine> forward;
        for (const TextLine line : ForwardLines<char16_t>(text.data(), qsizetype(text.size()))) {
            const std::u16string part = text.substr(size_t(line.start), size_t(line.Length()));
            EXPECT_EQ(part.find_first_of(u"\r\n"), std::u16string::npos);
            const std::u16string brk = text.substr(size_t(line.end), size_t(line.breakLength));
            EXPECT_TRUE(brk.empty() || brk == u"\r\n" || brk == u"\n" ||
                        (brk == u"\r" && text.substr(size_t(line.end), 2) != u"\r\n"));
            made += part + brk;
            forward.push_back(line);
        }
        EXPECT_EQ(made, text);
        std::vector<TextLine> backward;
        for (const TextLine line : BackwardLines<char16_t>(text.data(), qsizetype(text.size())))
            backward.insert(backward.begin(), line);
        ASSERT_EQ(backward.size(), forward.size());
        for (size_t k = 0; k < forward.size(); ++k) {
            EXPECT_EQ(backward[k].start, forward[k].start);
            EXPECT_EQ(backward[k].end, forward[k].end);
            EXPECT_EQ(backward[k].breakLength, forward[k].breakLength);
        }
    }
}

} // namespace
