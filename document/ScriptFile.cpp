#include "document/ScriptFile.h"

#include "document/BreakSplitter.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFileInfo>
#include <memory>

ScriptText LoadScript(const QString& path, TextEncoding& encoding, qsizetype capacity) {
    // No byte becomes less than a third of a UTF-16 unit, so a larger file cannot fit: it is
    // refused before it is read.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > 3 * capacity)
        throw Failure(QString::fromLatin1(Messages::TextExceedsCapacity));
    return ScriptFromBytes(ReadWholeFile(path), path, encoding, capacity);
}

ScriptText ScriptFromBytes(QByteArray bytes, const QString& path, TextEncoding& encoding,
                           qsizetype capacity) {
    if (bytes.contains('\0'))
        throw Failure(Messages::HoldsNulByte(path));
    auto splitter = std::make_unique<BreakSplitter>();
    const TextEncoding decoded = DecodeSlices(
        bytes, [&splitter](QStringView slice) { splitter->Feed(slice); },
        [&splitter] { splitter = std::make_unique<BreakSplitter>(); });
    bytes = QByteArray();
    RunWriter runs = splitter->Finish();
    // Measured as the file is saved, with CR LF breaks, so that what opens can be saved and
    // opened again.
    if (runs.Characters() + 2 * (runs.Runs() - 1) > capacity)
        throw Failure(QString::fromLatin1(Messages::TextExceedsCapacity));
    encoding = decoded;
    return ScriptText(std::move(runs));
}

ScriptFile ReadScriptFile(const QString& path, qsizetype capacity) {
    ScriptFile file;
    file.script = LoadScript(path, file.encoding, capacity);
    SplitHeader(file, path);
    return file;
}

ScriptFile ScriptFileFromBytes(const QByteArray& bytes, const QString& path) {
    ScriptFile file;
    file.script = ScriptFromBytes(bytes, path, file.encoding);
    SplitHeader(file, path);
    return file;
}

void SplitHeader(ScriptFile& file, const QString& path) {
    // The whole first line, so that a long header is not cut short.
    QString headerLine = file.script.Line(0);
    if (headerLine.isEmpty())
        headerLine = QStringLiteral("#");
    if (headerLine.startsWith(QLatin1Char('#'))) {
        file.comment = headerLine.mid(1);
        file.script.Delete(0);
    } else {
        file.comment = FileNameOf(path);
    }
}

void ComposeFileText(const QString& header, const QString& crlfScript, const QString& target,
                     TextEncoding& encoding) {
    // The encoding changes only once the file holds it.
    TextEncoding used = encoding;
    WriteFileAtomically(target, FileBytes(header, crlfScript, used));
    encoding = used;
}

QByteArray FileBytes(const QString& header, const QString& crlfScript, TextEncoding& encoding) {
    return EncodePieces(
        [&](const auto& piece) {
            piece(u"#");
            piece(header);
            piece(u"\r\n");
            piece(crlfScript);
        },
        encoding);
}

QByteArray FileBytes(const QString& header, const ScriptText& script, TextEncoding& encoding) {
    return EncodePieces(
        [&](const auto& piece) {
            piece(u"#");
            piece(header);
            // The header's break, then one before every further run.
            for (QStringView run : script) {
                piece(u"\r\n");
                piece(run);
            }
        },
        encoding);
}

QString SaveHeader(const QString& crlfComment, const QString& target) {
    return crlfComment.isEmpty() ? FileNameOf(target) : FirstLineOf(crlfComment);
}

QString FirstLineOf(const QString& crlfText) {
    return crlfText.left(crlfText.indexOf(QStringLiteral("\r\n")));
}

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }
