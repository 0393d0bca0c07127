#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QTextDocument;

// The boxes hold Qt's own breaks; files and commands speak CR LF. These convert at the boundary.

// The box's text with CR LF breaks, every character kept (U+00A0 included).
QString BoxTextCrLf(const QPlainTextEdit* box);
// The box's lines (its blocks), as the runs of the script.
QStringList BoxRuns(const QPlainTextEdit* box);
// CR LF text as the box takes it.
QString CrLfToBox(const QString& crlfText);
// The line count: the box's blocks, less an empty last one.
int BoxLineCount(const QTextDocument* document);
// Pasted text with every CR LF, CR, LF and line separator made a line break of the box.
QString NormalizedBreaks(QString text);
