// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "platform/FileStamp.h"
#include "tools/ReverseScript.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The journal of a script's unsaved edits: what the file was when the edits began, then each edit
// as it was made, so that the edits outlive a crash. Each record carries its length and a check,
// so that a journal cut short by a crash is read up to its last whole record.
namespace Journal {

// The file the edits began from, and the copy of the editor that makes them.
struct Identity {
    QString path;
    FileStamp stamp;
    // Of the file's bytes the edits began from, empty when they could not be taken: SHA-256 in
    // the header of an earlier version's journal, XXH3-128 from the base record of this one's.
    QByteArray hash;
    qint64 pid = 0;
    QString host;
};

// A tool's run, and the undo and the redo of a tool's step, each with the hash of the text it
// left, so that a replay that would leave another text stops there. The caret's place and the
// lines the last tool kept are recorded among the edits, so that a recovery shows them again.
struct Edit {
    enum Kind : char {
        Text = 'E',
        Comment = 'C',
        Tool = 'T',
        // A step whose result the journal holds whole, for a step no tool run alone gives
        // again: one that went by the exit pairs or a world map of its day.
        Result = 'W',
        Undo = 'U',
        Redo = 'R',
        Caret = 'P',
        Kept = 'K'
    };
    Kind kind;
    qsizetype position = 0; // of a text edit or the caret, a byte of the box's UTF-8 text
    QByteArray removed{};   // of a text edit
    // Of a text edit; the comment's new text; the tool's name; a result's text; the kept lines,
    // as KeptRecordText writes them.
    QByteArray inserted{};
    QByteArray hash{}; // of a tool's run or result, an undo or a redo: HashOf the text it left
};

// The hash of the script box's UTF-8 text, or of a script's as the box would hold it: BLAKE2b,
// which tells a text that differs at less than half the cost of SHA-256 on a long script.
QByteArray HashOf(QByteArrayView boxText);
QByteArray HashOf(const ScriptText& script);

// The kept lines (numbered from 1) as a kept record holds them, and read back: none when the
// bytes are not what it writes.
QByteArray KeptRecordText(const std::vector<KeptLine>& kept);
std::optional<std::vector<KeptLine>> KeptFromRecord(QByteArrayView text);

// The records: the header, the file's bytes the edits began from, and the edits. Given how many
// bytes follow it, the header is padded so that what comes after them starts at a block of the
// journal, where a file system that shares blocks between files shares those of the file's copy.
inline constexpr qint64 BlockSize = 4096;
QByteArray HeaderRecord(const Identity& identity, std::optional<qint64> followedBy = {});
QByteArray BaseRecord(QByteArrayView fileBytes);
QByteArray EditRecord(const Edit& edit);

// The file's bytes as a base record of this version holds them, which a copy made by the system
// writes without their passing through the program: the record's line, as long whatever the
// hash, so that it is written again over itself once the copy is hashed (with no hash, a line no
// reader takes), then `size` bytes, then a line break.
QByteArray FileRecordLine(qint64 size, const QByteArray& hash = {});
// XXH3-128 of the bytes the pieces are given, in turn: the check of such a record.
QByteArray FileHash(const std::function<void(const std::function<void(QByteArrayView)>&)>& pieces);

struct Contents {
    Identity identity;
    std::optional<QByteArray> base;
    std::vector<Edit> edits;
    // Where the records end in the journal: those before the first edit, and each edit's.
    qsizetype startEnd = 0;
    std::vector<qsizetype> editEnds;
    bool cutShort = false; // a record after the last whole one was cut short or spoilt
};

// The most a journal holds: a copy of the largest file the box opens, with room for its edits.
inline constexpr qint64 SizeLimit = qint64(1) << 30;
// The most its header takes: a path and a host name, each three bytes a byte at most.
inline constexpr qint64 HeaderLimit = 64 * 1024;

// Reads a journal's bytes; one whose header cannot be read fails with the reason.
Contents Read(QByteArrayView bytes);
// Reads the header alone, from the journal's first bytes.
Identity ReadIdentity(QByteArrayView head);

} // namespace Journal
