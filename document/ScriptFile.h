// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/LineCapacity.h"
#include "document/ScriptText.h"
#include "document/TextCodec.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

// The most text the script box takes, in UTF-16 units with CR LF breaks: 256 Mi, room for
// 10,000,000 lines of movement commands with some to spare, well within what the box can address.
inline constexpr qsizetype MemoCapacity = 256 * 1024 * 1024;

// What reading a script file gives: its comment, its script, and how its bytes were encoded.
struct ScriptFile {
    QString comment;
    ScriptText script;
    TextEncoding encoding = TextEncoding::Utf8;
    // The file's lines before the script: its header line, or none.
    int headerLines = 0;
};

// Reads every byte; CR LF, a lone CR and a lone LF each make one line break. More text than
// `capacity` fails with "Text exceeds memo capacity".
ScriptText LoadScript(const QString& path, TextEncoding& encoding,
                      qsizetype capacity = MemoCapacity);

// What LoadScript makes of the bytes of the file at path (which names it in messages).
ScriptText ScriptFromBytes(QByteArray bytes, const QString& path, TextEncoding& encoding,
                           qsizetype capacity = MemoCapacity);

// What reading a script file into the script box gives besides the script.
struct ScriptFileHead {
    QString comment;
    TextEncoding encoding = TextEncoding::Utf8;
    int headerLines = 0;
};
// Reads the file as ReadScriptFile does, giving its script as the box holds it (EncodeUtf8Script
// of the script ReadScriptFile reads) to `piece` in pieces as the file is read. A file that
// fails as ReadScriptFile fails gives no piece, nor does one with a line of the script longer
// than `lineCapacity` (LineTooLong); one changed while it is read may fail part way.
ScriptFileHead ReadScriptFileForBox(const QString& path,
                                    const std::function<void(QByteArrayView)>& piece,
                                    qsizetype capacity = MemoCapacity,
                                    qsizetype lineCapacity = LineCapacity);
// The same of a file's bytes without a UTF-16 mark, given in pieces as BytePieces are, which
// are read through twice.
ScriptFileHead ScriptPiecesForBox(const BytePieces& pieces, const QString& path,
                                  const std::function<void(QByteArrayView)>& piece,
                                  qsizetype capacity = MemoCapacity,
                                  qsizetype lineCapacity = LineCapacity);

// Loads the file, then splits off its "#" header line as the comment; a file without one gets its
// own name as comment and keeps its first line.
ScriptFile ReadScriptFile(const QString& path, qsizetype capacity = MemoCapacity);
// Reads a pipe or a device (standard input, say) as ReadScriptFile reads a file, `name` standing
// for it in messages and as the comment of a script without a header.
ScriptFile ReadScriptStream(int fd, const QString& name, qsizetype capacity = MemoCapacity);
// What ReadScriptFile makes of the bytes of the file at path.
ScriptFile ScriptFileFromBytes(const QByteArray& bytes, const QString& path);
// Takes the script's "#" header line off as the comment, or gives NameAsComment as comment.
void SplitHeader(ScriptFile& file, const QString& path);

// Writes the bytes "#" + header + CR LF + script, no final break added, to the target in one
// step; a failed write leaves the old file as it was.
void ComposeFileText(const QString& header, const QString& crlfScript, const QString& target,
                     TextEncoding& encoding);
void ComposeFileText(const QString& header, const ScriptText& script, const QString& target,
                     TextEncoding& encoding);

// Fails with "Text exceeds memo capacity" when the file of this header and script would hold
// more than opening takes, so that no tool makes a script that cannot be opened again.
void CheckFileCapacity(const QString& header, const ScriptText& script,
                       qsizetype capacity = MemoCapacity);

// The header a save writes: the comment's first line, or NameAsComment of the target when the
// comment is empty.
QString SaveHeader(const QString& crlfComment, const QString& target);
// The text up to its first CR LF.
QString FirstLineOf(const QString& crlfText);

// Whether the encoding holds every character of the header and the script: Latin-1 holds U+0000 to
// U+00FF alone, the others everything.
bool EncodingHolds(TextEncoding encoding, const QString& header, const ScriptText& script);

// The bytes ComposeFileText writes.
QByteArray FileBytes(const QString& header, const QString& crlfScript, TextEncoding& encoding);
// The same bytes for the script's text, made from its runs.
QByteArray FileBytes(const QString& header, const ScriptText& script, TextEncoding& encoding);

// The file name without its folder.
QString FileNameOf(const QString& path);
// The file name as a comment: a control character in it but tab (a line break, ESC, BEL, DEL, a
// C1 one) becomes a space, so that a name never adds a line to the script nor reaches a terminal
// as a command, and a byte that is not UTF-8 becomes U+FFFD, so that it is text.
QString NameAsComment(const QString& path);
