// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <iterator>

// The one rule of a script's lines: CR LF, a lone CR and a lone LF each end a line, and nothing
// else does, so that a line separator, a paragraph separator or NEL stays inside its line. The
// walkers go over UTF-16 text and over bytes alike, forward or backward, and give every line,
// the empty one after a final break too.

// A line: where it starts and ends, its break left out, and the length of that break: 2 for
// CR LF, 1 for a lone CR or LF, 0 for the line that ends the text.
struct TextLine {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype breakLength = 0;
    qsizetype Length() const { return end - start; }
    // Where the line after it starts.
    qsizetype Next() const { return end + breakLength; }
    bool Last() const { return breakLength == 0; }
};

template <typename Char> constexpr bool IsLineBreak(Char c) {
    return c == Char('\r') || c == Char('\n');
}

// The line from `from` on, `from` being where a line starts or a place inside one.
template <typename Char>
constexpr TextLine LineFrom(const Char* text, qsizetype size, qsizetype from) {
    qsizetype end = from;
    while (end < size && !IsLineBreak(text[end]))
        ++end;
    qsizetype breakLength = 0;
    if (end < size)
        breakLength =
            text[end] == Char('\r') && end + 1 < size && text[end + 1] == Char('\n') ? 2 : 1;
    return {from, end, breakLength};
}

// The line that ends at `end` with a break of `breakLength`.
template <typename Char>
constexpr TextLine LineTo(const Char* text, qsizetype end, qsizetype breakLength) {
    qsizetype start = end;
    while (start > 0 && !IsLineBreak(text[start - 1]))
        --start;
    return {start, end, breakLength};
}

// The length of the break that ends at `next`, where a line starts after one.
template <typename Char> constexpr qsizetype BreakBefore(const Char* text, qsizetype next) {
    return next >= 2 && text[next - 1] == Char('\n') && text[next - 2] == Char('\r') ? 2 : 1;
}

// The lines from the one at `from` to the last.
template <typename Char> class ForwardLines {
public:
    class Iterator {
    public:
        using value_type = TextLine;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const TextLine& operator*() const { return line_; }
        Iterator& operator++() {
            if (line_.Last())
                done_ = true;
            else
                line_ = LineFrom(text_, size_, line_.Next());
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return done_; }

    private:
        friend class ForwardLines;
        Iterator(const Char* text, qsizetype size, qsizetype from)
            : text_(text), size_(size), line_(LineFrom(text, size, from)) {}
        const Char* text_ = nullptr;
        qsizetype size_ = 0;
        TextLine line_;
        bool done_ = false;
    };

    ForwardLines(const Char* text, qsizetype size, qsizetype from = 0)
        : text_(text), size_(size), from_(from) {}
    Iterator begin() const { return Iterator(text_, size_, from_); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Char* text_;
    qsizetype size_;
    qsizetype from_;
};

// The lines from the last to the first.
template <typename Char> class BackwardLines {
public:
    class Iterator {
    public:
        using value_type = TextLine;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const TextLine& operator*() const { return line_; }
        Iterator& operator++() {
            if (line_.start == 0) {
                done_ = true;
            } else {
                const qsizetype breakLength = BreakBefore(text_, line_.start);
                line_ = LineTo(text_, line_.start - breakLength, breakLength);
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return done_; }

    private:
        friend class BackwardLines;
        Iterator(const Char* text, qsizetype size) : text_(text), line_(LineTo(text, size, 0)) {}
        const Char* text_ = nullptr;
        TextLine line_;
        bool done_ = false;
    };

    BackwardLines(const Char* text, qsizetype size) : text_(text), size_(size) {}
    Iterator begin() const { return Iterator(text_, size_); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Char* text_;
    qsizetype size_;
};

inline ForwardLines<char16_t> WalkLines(QStringView text, qsizetype from = 0) {
    return {text.utf16(), text.size(), from};
}
inline ForwardLines<char> WalkLines(QByteArrayView bytes, qsizetype from = 0) {
    return {bytes.data(), bytes.size(), from};
}
inline BackwardLines<char16_t> WalkLinesBackward(QStringView text) {
    return {text.utf16(), text.size()};
}
inline BackwardLines<char> WalkLinesBackward(QByteArrayView bytes) {
    return {bytes.data(), bytes.size()};
}
inline TextLine LineFrom(QStringView text, qsizetype from) {
    return LineFrom(text.utf16(), text.size(), from);
}
inline TextLine LineFrom(QByteArrayView bytes, qsizetype from) {
    return LineFrom(bytes.data(), bytes.size(), from);
}
