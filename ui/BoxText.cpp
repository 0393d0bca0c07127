#include "ui/BoxText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// toPlainText() would turn U+00A0 into a space; the raw text keeps it.
QString RawText(const QPlainTextEdit* box) { return box->document()->toRawText(); }

} // namespace

QString BoxTextCrLf(const QPlainTextEdit* box) { return BoxRuns(box).join(QStringLiteral("\r\n")); }

QStringList BoxRuns(const QPlainTextEdit* box) {
    QString raw = RawText(box);
    raw.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    return raw.split(QChar::ParagraphSeparator);
}

QString CrLfToBox(const QString& crlfText) {
    return QString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

int BoxLineCount(const QTextDocument* document) {
    const int blocks = document->blockCount();
    return document->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

QString NormalizedBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
