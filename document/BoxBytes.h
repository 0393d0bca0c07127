// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A script file's bytes, given in pieces, turned into what the script box holds as they come:
// the "#" header line split off, the rest as UTF-8 with LF breaks (CR LF, CR and LF each break a
// line), so that opening a file costs no text decoded and encoded again and no copy beside the
// box's own.
class BoxBytes {
public:
    enum class From { Utf8, Latin1 };
    // Without `out`, the bytes are only measured.
    BoxBytes(From from, std::function<void(QByteArrayView)> out = {});

    // The next piece, which ends after a line break or at the end. False, with nothing of it given
    // out, when bytes read as UTF-8 are not.
    bool Take(QByteArrayView piece);
    // Gives out what is held back.
    void Finish();

    // The text as a save writes it, in UTF-16 units with CR LF breaks, for the box's capacity.
    qsizetype Size() const { return units_ + 2 * breaks_; }
    // The header line's text after its "#" (an empty first line, or no line, is an empty header),
    // or none when the file begins with a line of the script.
    std::optional<QString> Comment() const;
    // The longest line of the script so far, the first of them when several are as long: its
    // number in the file from 1, a header line counted, and its UTF-16 units.
    struct LineLength {
        qsizetype number = 0;
        qsizetype units = 0;
    };
    LineLength LongestLine() const { return longest_; }

private:
    // The lines of a piece of UTF-8 after the header, whole: each measured by its bytes, which no
    // line has fewer UTF-16 units than, and counted exactly only when it may be the longest.
    void TakeScript(const char* from, const char* to);
    // A stretch of one line, without its break.
    void TakeText(const char* from, const char* to);
    void Put(const char* from, const char* to);
    // A line of the script and its break, with the bytes up to `readable` there to be read.
    void PutLine(const char* from, const char* to, const char* readable);
    void Flush();

    From from_;
    std::function<void(QByteArrayView)> out_;
    std::vector<char> buffer_;
    size_t used_ = 0;
    enum class Line { First, Header, Script } line_ = Line::First;
    bool headed_ = true;
    QByteArray header_;
    bool afterCr_ = false;
    qsizetype units_ = 0;
    qsizetype breaks_ = 0;
    qsizetype lineUnits_ = 0;
    LineLength longest_;
};
