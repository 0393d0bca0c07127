// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/KeptMarks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A text edited as an editor edits it: an insertion told once made, a deletion before, the marks
// looked at again after each.
class Text : public MarkedText {
public:
    explicit Text(std::string text) : text_(std::move(text)) {}

    qsizetype LineStartAt(qsizetype position) const override {
        const size_t before =
            position == 0 ? std::string::npos : text_.rfind('\n', size_t(position) - 1);
        return before == std::string::npos ? 0 : qsizetype(before) + 1;
    }
    qsizetype LineEndAt(qsizetype position) const override {
        const size_t end = text_.find('\n', size_t(position));
        return end == std::string::npos ? qsizetype(text_.size()) : qsizetype(end);
    }
    bool Holds(qsizetype position, std::string_view text) const override {
        return std::string_view(text_).substr(size_t(position), text.size()) == text;
    }
    int LineAt(qsizetype position) const override {
        return int(std::count(text_.begin(), text_.begin() + position, '\n'));
    }
    qsizetype LineStart(int line) const override {
        qsizetype at = 0;
        for (int k = 0; k < line; ++k)
            at = qsizetype(text_.find('\n', size_t(at))) + 1;
        return at;
    }

    void Insert(KeptMarks& marks, qsizetype at, const std::string& text) {
        text_.insert(size_t(at), text);
        marks.Inserted(*this, at, qsizetype(text.size()), text.back() == '\n');
        marks.Recheck(*this);
    }
    void Delete(KeptMarks& marks, qsizetype at, qsizetype length) {
        marks.Deleting(*this, at, length);
        text_.erase(size_t(at), size_t(length));
        marks.Recheck(*this);
    }
    qsizetype Find(const char* text) const { return qsizetype(text_.find(text)); }
    qsizetype Size() const { return qsizetype(text_.size()); }

private:
    std::string text_;
};

const char* const Reversed = "move n\nlook\nput w\nopen door\nmove s\n";

// The lines marked, from 1.
std::vector<int> MarkedLines(const Text& text, const KeptMarks& marks) {
    std::vector<int> lines;
    for (int line = 0; line < text.LineAt(text.Size()) + 1; ++line)
        if (marks.Marked(text, line))
            lines.push_back(line + 1);
    return lines;
}

struct EditCase {
    const char* name;
    std::function<void(Text&, KeptMarks&)> edit;
    std::vector<int> marked;
};

class KeptLinesEdited : public testing::TestWithParam<EditCase> {};

TEST_P(KeptLinesEdited, FollowTheEdits) {
    Text text(Reversed);
    KeptMarks marks;
    marks.Mark(text, {{2, "look"}, {3, "put w"}, {4, "open door"}});
    GetParam().edit(text, marks);
    const std::vector<int> marked = MarkedLines(text, marks);
    EXPECT_EQ(marked, GetParam().marked);
    EXPECT_EQ(marks.Count(), int(marked.size()));
    // The first of them are told with their lines as they now stand.
    const std::vector<KeptLine> first = marks.First(text, 2);
    ASSERT_EQ(first.size(), std::min<size_t>(2, marked.size()));
    for (size_t k = 0; k < first.size(); ++k)
        EXPECT_EQ(first[k].line, marked[k]);
}

INSTANTIATE_TEST_SUITE_P(
    KeptMarks, KeptLinesEdited,
    testing::Values(EditCase{"untouched", [](Text&, KeptMarks&) {}, {2, 3, 4}},
                    EditCase{"a_line_inserted_above",
                             [](Text& t, KeptMarks& m) { t.Insert(m, 0, "move e\nmove e\n"); },
                             {4, 5, 6}},
                    EditCase{"enter_at_the_start_of_a_kept_line",
                             [](Text& t, KeptMarks& m) { t.Insert(m, t.Find("put w"), "\n"); },
                             {2, 4, 5}},
                    EditCase{"a_line_deleted_above",
                             [](Text& t, KeptMarks& m) { t.Delete(m, 0, 7); },
                             {1, 2, 3}},
                    EditCase{"a_kept_line_fixed",
                             [](Text& t, KeptMarks& m) {
                                 t.Delete(m, t.Find("put w") + 4, 1);
                                 t.Insert(m, t.Find("put ") + 4, "e");
                             },
                             {2, 4}},
                    EditCase{"the_fix_undone",
                             [](Text& t, KeptMarks& m) {
                                 const qsizetype at = t.Find("put w") + 4;
                                 t.Delete(m, at, 1);
                                 t.Insert(m, at, "e");
                                 t.Delete(m, at, 1);
                                 t.Insert(m, at, "w");
                             },
                             {2, 3, 4}},
                    EditCase{"typed_at_the_start_of_a_kept_line_and_undone",
                             [](Text& t, KeptMarks& m) {
                                 const qsizetype at = t.Find("look");
                                 t.Insert(m, at, "x");
                                 t.Delete(m, at, 1);
                             },
                             {2, 3, 4}},
                    EditCase{"a_kept_line_deleted_whole_and_undone",
                             [](Text& t, KeptMarks& m) {
                                 const qsizetype at = t.Find("put w");
                                 t.Delete(m, at, 6);
                                 t.Insert(m, at, "put w\n");
                             },
                             {2, 3, 4}},
                    EditCase{"a_kept_line_deleted_whole",
                             [](Text& t, KeptMarks& m) { t.Delete(m, t.Find("put w"), 6); },
                             {2, 3}},
                    EditCase{"joined_to_the_line_above_and_undone",
                             [](Text& t, KeptMarks& m) {
                                 const qsizetype at = t.Find("put w") - 1;
                                 t.Delete(m, at, 1);
                                 t.Insert(m, at, "\n");
                             },
                             {2, 3, 4}},
                    EditCase{"joined_to_the_line_above",
                             [](Text& t, KeptMarks& m) { t.Delete(m, t.Find("put w") - 1, 1); },
                             {3}},
                    EditCase{"everything_deleted_and_undone",
                             [](Text& t, KeptMarks& m) {
                                 t.Delete(m, 0, t.Size());
                                 t.Insert(m, 0, Reversed);
                             },
                             {2, 3, 4}},
                    EditCase{"every_kept_line_fixed",
                             [](Text& t, KeptMarks& m) {
                                 for (const char* line : {"look", "put w", "open door"})
                                     t.Insert(m, t.Find(line) + qsizetype(strlen(line)), "!");
                             },
                             {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptMarks, GoRoundWhatIsLeftFromTheCaretsLine) {
    Text text(Reversed);
    KeptMarks marks;
    marks.Mark(text, {{2, "look"}, {3, "put w"}, {4, "open door"}});
    EXPECT_EQ(marks.LineFrom(text, 0, true), 1);
    EXPECT_EQ(marks.LineFrom(text, 1, true), 2);
    EXPECT_EQ(marks.LineFrom(text, 3, true), 1); // round from the last
    EXPECT_EQ(marks.LineFrom(text, 1, false), 3);
    text.Insert(marks, text.Find("put w") + 5, "!");
    EXPECT_EQ(marks.LineFrom(text, 1, true), 3);
    EXPECT_EQ(marks.LineFrom(text, 3, false), 1);
    EXPECT_EQ(marks.First(text, 5), std::vector<KeptLine>({{2, "look"}, {4, "open door"}}));
    marks.Clear();
    EXPECT_EQ(marks.LineFrom(text, 0, true), -1);
    EXPECT_EQ(marks.Count(), 0);
}

// Two kept lines of the same text joined into one stand as one.
TEST(KeptMarks, LinesJoinedIntoOneAreMarkedOnce) {
    Text text("look\nlook\nlook\n");
    KeptMarks marks;
    marks.Mark(text, {{1, "look"}, {2, "look"}, {3, "look"}});
    text.Delete(marks, 0, 5); // the first line, with its break
    EXPECT_EQ(MarkedLines(text, marks), std::vector<int>({1, 2}));
    EXPECT_EQ(marks.Count(), 2);
}

} // namespace
