// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptFile.h"
#include "tools/ScriptTools.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

// Reverse Script on a file's bytes, for the command line's `--apply reverse`, and the tools that
// rewrite each line where it stands: the bytes that reading the file, the tool and the writing
// make, made from the file's own bytes, which are read a piece at a time (backwards for Reverse
// Script) and given out as they are made, so that a file of any size is never held whole. Every
// encoding the reading takes (UTF-8 and Latin-1, with their mark or without, UTF-16 behind its
// mark), every break, a header or none: Reverse Script's lines are compared with the grammar and
// turned round in their own encoding, another tool's go through it a piece at a time, and the
// result is written in the encoding a save writes.
class ByteOutput;

class ReversedFile {
public:
    // The file at `path` through `tool` (Reverse Script, or one that RewritesEachLine), its
    // result to be written to `target` (whose name is the header of a result when the file has
    // none of its own), the file itself when none is named; read `piece` bytes at a time, and
    // refused as opening refuses more text than `capacity`.
    explicit ReversedFile(const QString& path, const QString& target = QString(),
                          ScriptTool tool = ScriptTool::Reverse, qsizetype piece = 256 * 1024,
                          qsizetype capacity = MemoCapacity);

    // Whether the file is one the tool runs on here: a regular file that opens and whose header
    // reads; the rest of its lines are seen only as they are read. What keeps it from opening is
    // told by the whole way.
    bool Fits() const { return fits_; }
    // Reads the file through without making anything, to learn its encoding (UTF-8 is assumed
    // until then): true when Write will give the whole result. A file that reading refuses, for
    // a NUL byte or more text than it opens, and one whose result would be more than that, fail
    // as the whole way fails; false when only the whole way can tell what comes of it (the file
    // changed while read, half a UTF-16 character, a NUL beside too much text).
    bool Check();
    // Gives the result's bytes to `write` in order, a piece at a time; false as soon as a
    // piece shows what the encoding assumed does not hold, a NUL byte or too much text, whatever
    // was given by then.
    bool Write(const std::function<void(QByteArrayView)>& write) const;
    // The lines Reverse Script's way back kept as they were (not empty, no row of the grammar),
    // each to `kept` with its number among the lines of the result, whose header is line 1, in
    // their order (none for another tool); false when the file can no longer be read through.
    bool Kept(const std::function<void(qsizetype, const QString&)>& kept) const;

    // How the file's bytes hold its text; UTF-16 always behind its mark.
    enum class Form { Utf8, Latin1, Utf16LE, Utf16BE };

private:
    // What a walk through the script found.
    struct Walked {
        bool read = true;  // every piece could be read, in the encoding assumed
        bool nul = false;  // a NUL character
        qsizetype in = 0;  // the text read, measured as opening measures it
        qsizetype out = 0; // the text made, measured as a tool's result is
    };

    void ReadHead(const QString& path);
    // The result's writer, its mark and header line given; text in the result's encoding.
    ByteOutput Begin(const std::function<void(QByteArrayView)>& write) const;
    QByteArray Encoded(QStringView text) const;
    void SetHeader();
    template <typename Unit> bool ReadUnits(size_t from, size_t to, std::vector<Unit>& into) const;
    // Each piece of the script read from its end to `piece`, and when Lines, each of its lines
    // to `visit`, from the last to the first; false when a piece cannot be read or is refused.
    template <typename Unit, bool Lines, typename Piece, typename Visit>
    bool EachLineBackward(Piece piece, Visit visit) const;
    // One walk through the script by the tool, its result given to `write` when there is one; a
    // NUL ends it unless `throughNul`. Reverse Script's walks from the end, another tool's from
    // the start.
    Walked Walk(const std::function<void(QByteArrayView)>* write, bool throughNul) const;
    template <typename Unit>
    Walked WalkUnits(const std::function<void(QByteArrayView)>* write, bool throughNul) const;
    template <typename Unit>
    Walked RewriteUnits(const std::function<void(QByteArrayView)>* write, bool throughNul) const;
    // Each piece of whole lines of the script from its start to `piece`, with whether it is the
    // last; false when a piece cannot be read or is refused.
    template <typename Unit, typename Piece> bool EachPieceForward(Piece piece) const;
    template <typename Unit>
    bool KeptUnits(const std::function<void(qsizetype, const QString&)>& kept) const;
    bool Utf16() const { return form_ == Form::Utf16LE || form_ == Form::Utf16BE; }

    // Read at the places a walk needs.
    mutable QFile file_;
    QString path_;
    QString target_;
    qsizetype piece_;
    qsizetype capacity_;
    ScriptTool tool_;
    bool fits_ = false;
    Form form_ = Form::Utf8;
    // The bytes of the UTF-8 mark or the UTF-16 one the text follows.
    size_t markBytes_ = 0;
    // The text's units (bytes, or UTF-16 units): all, and where the script starts after the
    // header and its break.
    size_t units_ = 0;
    size_t scriptStart_ = 0;
    bool finalBreak_ = false;
    // The first line's units, when it is the header line (a "#" line or an empty one).
    std::vector<char> headBytes_;
    std::vector<char16_t> headUnits_;
    bool hasHeader_ = false;
    bool headerBreak_ = false;
    // What the header line gives: the measure and NUL of its text, and the header written.
    qsizetype headIn_ = 0;
    bool headNul_ = false;
    QString header_;
    // Latin-1 read, and written as UTF-8 since the header written holds more than Latin-1.
    bool latin1AsUtf8_ = false;
    // Whether the file is small enough that neither the text read nor the one made can be too much.
    bool bounded_ = false;
};

// Whether the tool rewrites each line where it stands by its text alone, as the prefixes of
// Insert, Delete and Change do, so that a file is rewritten a piece at a time.
bool RewritesEachLine(ScriptTool tool);
