// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoxText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// What stands in the box for a character it would take for a line break, and the format
// property that says which character it stands for.
constexpr QChar StandIn(0x25A1); // WHITE SQUARE
constexpr int StoodFor = QTextFormat::UserProperty + 1;

bool BreaksABlock(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

bool HoldsBlockBreakers(QStringView text) {
    return std::any_of(text.begin(), text.end(), BreaksABlock);
}

// Lines read fragment by fragment, each stand-in turned back into what it stands for.
QStringList RunsWithStandIns(const QTextDocument* document) {
    QStringList runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString run;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            const QVariant stood = it.fragment().charFormat().property(StoodFor);
            if (stood.isValid())
                text.replace(StandIn, QChar(char16_t(stood.toUInt())));
            run += text;
        }
        runs << run;
    }
    return runs;
}

// Inserts text whose line breaks are '\n' at the cursor, block breakers as marked stand-ins.
void InsertWithStandIns(QTextCursor& cursor, const QString& text) {
    const QTextCharFormat plain;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!BreaksABlock(text[i]))
            continue;
        cursor.insertText(text.mid(start, i - start), plain);
        QTextCharFormat marked;
        marked.setProperty(StoodFor, uint(text[i].unicode()));
        cursor.insertText(QString(StandIn), marked);
        start = i + 1;
    }
    cursor.insertText(text.mid(start), plain);
}

// Puts text whose line breaks are '\n' or U+2029 into the box in place of all it holds. With
// stand-ins, the '\n' breaks alone break lines and every block breaker becomes a stand-in.
void ReplaceAll(QPlainTextEdit* box, const QString& text, bool withStandIns) {
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    if (withStandIns)
        InsertWithStandIns(cursor, text);
    else
        cursor.insertText(text);
    cursor.endEditBlock();
}

// The script's runs joined as the box takes them: by U+2029, its own block break; or by '\n' when a
// run holds a character the box would break a block at, which then goes in as a marked stand-in.
struct BoxFilling {
    QString text;
    bool withStandIns = false;
};

BoxFilling FillingOf(const ScriptText& script) {
    BoxFilling filling;
    filling.withStandIns = std::any_of(script.begin(), script.end(), HoldsBlockBreakers);
    const QChar separator = filling.withStandIns ? QChar(u'\n') : QChar::ParagraphSeparator;
    qsizetype size = script.RunCount() - 1;
    for (QStringView run : script)
        size += run.size();
    filling.text.reserve(size);
    for (auto run = script.begin(); run != script.end(); ++run) {
        if (run != script.begin())
            filling.text += separator;
        filling.text += *run;
    }
    return filling;
}

} // namespace

QString BoxTextCrLf(const QPlainTextEdit* box) {
    // toPlainText() would turn U+00A0 into a space; the raw text keeps it.
    QString raw = box->document()->toRawText();
    if (raw.contains(StandIn))
        return RunsWithStandIns(box->document()).join(QStringLiteral("\r\n"));
    return raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

void SetBoxScript(QPlainTextEdit* box, const ScriptText& script) {
    const BoxFilling filling = FillingOf(script);
    if (!filling.withStandIns) {
        box->setPlainText(filling.text);
        return;
    }
    box->document()->setUndoRedoEnabled(false);
    ReplaceAll(box, filling.text, true);
    box->document()->setUndoRedoEnabled(true);
    box->moveCursor(QTextCursor::Start);
}

QString NormalizedBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
