// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader of the grammar agrees with its table: Reverse Script on the text and on a file's
// bytes, the kept lines, the route, and the kinds Show Commands draws.
#include "document/Grammar.h"

#include "TempFolder.h"
#include "cli/ReverseBytes.h"
#include "route/Route.h"
#include "tools/CommandKinds.h"
#include "tools/ReverseScript.h"
#include "tools/ScriptTools.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString Reversed(const QString& line) {
    ScriptText script(line);
    SilentMeter meter;
    ReverseScript(script, meter);
    return script.Text();
}

// The command line's reversal of a file of the line under a header.
QByteArray ReversedOnBytes(const TempFolder& folder, const QString& line) {
    const QString path = folder.Path(QStringLiteral("row.vlk"));
    WriteBytes(path, "#h\r\n" + line.toUtf8());
    QByteArray bytes;
    EXPECT_TRUE(ReversedFile(path).Write([&bytes](QByteArrayView piece) { bytes += piece; }));
    return bytes;
}

std::optional<Room> WayOf(const std::optional<LineStep>& step, StepKind kind) {
    if (!step || step->kind != kind)
        return std::nullopt;
    return step->by;
}

TEST(Grammar, EveryReaderTakesEveryRowAsTheTableHasIt) {
    const TempFolder folder;
    for (const Command& row : Commands) {
        SCOPED_TRACE(std::string(row.line));
        const QString line = QString::fromLatin1(row.line);
        const QString back = QString::fromLatin1(row.back);
        const QString put = QStringLiteral("put ") + line.mid(qsizetype(MoveWord.size()));
        const Room way{row.x, row.y, row.z};
        const Room opposite{-row.x, -row.y, -row.z};
        const StepKind kind = row.gait == Gait::Sneak ? StepKind::Sneak : StepKind::Move;

        // The line and its way back turn into each other, in the text and on the bytes alike.
        EXPECT_EQ(Reversed(line), back + QStringLiteral("\r\n"));
        EXPECT_EQ(Reversed(back), line + QStringLiteral("\r\n"));
        EXPECT_EQ(ReversedOnBytes(folder, line), "#h\r\n" + back.toUtf8() + "\r\n");
        EXPECT_EQ(ReversedOnBytes(folder, back), "#h\r\n" + line.toUtf8() + "\r\n");
        EXPECT_EQ(SwappedBytes(row.line), std::optional(row.back));

        // The route walks the row's way, its way back the opposite, and its put the row's way.
        EXPECT_EQ(WayOf(StepOfLine(line), kind), way);
        EXPECT_EQ(WayOf(StepOfUtf8Line(row.line), kind), way);
        EXPECT_EQ(WayOf(StepOfLine(back), kind), opposite);
        EXPECT_EQ(WayOf(StepOfLine(put), StepKind::Put), way);
        EXPECT_EQ(WayOf(StepOfUtf8Line(put.toStdString()), StepKind::Put), way);

        // Show Commands draws the line as a movement and its put as a put, which Reverse Script
        // keeps as it is.
        EXPECT_EQ(KindOfLine(line.toUtf8()), CommandKind::Movement);
        EXPECT_EQ(KindOfLine(put.toUtf8()), CommandKind::Put);
        EXPECT_EQ(Reversed(put), put + QStringLiteral("\r\n"));
        EXPECT_EQ(ReverseKeptLines(ScriptText::FromRuns({line, put})),
                  std::vector<KeptLine>({{1, put}}));

        // A line that is nearly the row, or its put, is no command to any of them.
        QStringList nearly = {line + u' ', line + u'x', u' ' + line, line + u'\u2028'};
        for (const QString& form : {line, put})
            for (qsizetype k = 0; k < form.size(); ++k)
                nearly << QString(form).replace(k, 1, form[k].toUpper())
                       << QString(form).replace(k, 1, u'#');
        nearly.removeAll(line);
        nearly.removeAll(put);
        for (const QString& other : nearly) {
            SCOPED_TRACE(other.toStdString());
            EXPECT_EQ(Reversed(other), other + QStringLiteral("\r\n"));
            EXPECT_EQ(ReversedOnBytes(folder, other), "#h\r\n" + other.toUtf8() + "\r\n");
            EXPECT_EQ(SwappedBytes(other.toStdString()), std::nullopt);
            EXPECT_EQ(StepOfLine(other), std::nullopt);
            EXPECT_EQ(StepOfUtf8Line(other.toStdString()), std::nullopt);
            EXPECT_EQ(KindOfLine(other.toUtf8()), CommandKind::Unknown);
        }
    }
}

} // namespace
