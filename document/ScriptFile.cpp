#include "document/ScriptFile.h"

#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFileInfo>

namespace {

QStringList SplitAnyBreaks(const QString& text) {
    QStringList runs;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        runs << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    runs << text.mid(start);
    return runs;
}

} // namespace

ScriptText LoadScript(const QString& path, TextEncoding& encoding) {
    // No byte becomes less than a third of a UTF-16 unit, so a larger file cannot fit: it is
    // refused before it is read.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > 3 * MemoCapacity)
        throw Failure(QString::fromLatin1(Messages::TextExceedsCapacity));
    return ScriptFromBytes(ReadWholeFile(path), path, encoding);
}

ScriptText ScriptFromBytes(QByteArray bytes, const QString& path, TextEncoding& encoding) {
    if (bytes.contains('\0'))
        throw Failure(Messages::HoldsNulByte(path));
    DecodedText decoded = DecodeBytes(bytes);
    // Each form of the text is let go as soon as the next is made: a large script is held once.
    bytes = QByteArray();
    if (decoded.text.size() > MemoCapacity)
        throw Failure(QString::fromLatin1(Messages::TextExceedsCapacity));
    QStringList runs = SplitAnyBreaks(decoded.text);
    decoded.text = QString();
    // Measured as the file is saved, with CR LF breaks, so that what opens can be saved and
    // opened again.
    qsizetype saved = 2 * (runs.size() - 1);
    for (const QString& run : runs)
        saved += run.size();
    if (saved > MemoCapacity)
        throw Failure(QString::fromLatin1(Messages::TextExceedsCapacity));
    encoding = decoded.encoding;
    return ScriptText::FromRuns(std::move(runs));
}

ScriptFile ReadScriptFile(const QString& path) {
    ScriptFile file;
    file.script = LoadScript(path, file.encoding);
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
    return EncodeText(QLatin1Char('#') + header + QStringLiteral("\r\n") + crlfScript, encoding);
}

QString SaveHeader(const QString& crlfComment, const QString& target) {
    return crlfComment.isEmpty() ? FileNameOf(target) : FirstLineOf(crlfComment);
}

QString FirstLineOf(const QString& crlfText) {
    return crlfText.left(crlfText.indexOf(QStringLiteral("\r\n")));
}

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }
