// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReverseBytes.h"

#include "TempFolder.h"
#include "document/ScriptFile.h"
#include "platform/Failure.h"
#include "tools/ReverseScript.h"
#include "tools/ToolStep.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>

namespace {

// What reversing a file gives: its bytes and the lines told as kept, or the failure's message;
// or, by the bytes alone, that the file was left to the whole way.
struct Outcome {
    QByteArray bytes;
    std::vector<std::pair<qsizetype, QString>> kept;
    QString failure;
    bool left = false;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << (outcome.left ? "left " : "") << outcome.failure.toStdString() << " "
         << outcome.bytes.toHex(' ').toStdString() << " kept " << outcome.kept.size();
}

// Reading the file, Reverse Script and writing it, the whole way through the text, as the
// command line does for every other tool, with a limit of `capacity` to what opens.
Outcome TheWholeWay(const QString& path, const QString& target, qsizetype capacity,
                    ScriptTool tool) {
    Outcome outcome;
    try {
        ScriptFile file = ReadScriptFile(path, capacity);
        const QString header = SaveHeader(file.comment, target);
        SilentMeter meter;
        ToolStep step = RunToolStep(tool, file.script, meter, header, true);
        CheckFileCapacity(header, file.script, capacity);
        for (const KeptLine& kept : step.kept)
            outcome.kept.emplace_back(kept.line + 1, kept.text);
        outcome.bytes = FileBytes(header, file.script, file.encoding);
    } catch (const Failure& failure) {
        outcome.failure = failure.Message() + failure.Reason() + failure.Path();
    }
    return outcome;
}

// The same on the file's bytes: written at once, or, as for standard output, after Check.
Outcome OnItsBytes(const QString& path, const QString& target, qsizetype piece, qsizetype capacity,
                   ScriptTool tool, bool checkFirst) {
    Outcome outcome;
    ReversedFile reversed(path, target, tool, piece, capacity);
    const auto write = [&] {
        outcome.bytes.clear();
        return reversed.Write([&](QByteArrayView bytes) { outcome.bytes += bytes; });
    };
    try {
        outcome.left = !reversed.Fits() || (checkFirst && !reversed.Check()) ||
                       (!write() && (!reversed.Check() || !write()));
    } catch (const Failure& failure) {
        outcome.bytes.clear();
        outcome.failure = failure.Message() + failure.Reason() + failure.Path();
        return outcome;
    }
    if (outcome.left) {
        outcome.bytes.clear();
        return outcome;
    }
    EXPECT_TRUE(reversed.Kept(
        [&](qsizetype number, const QString& text) { outcome.kept.emplace_back(number, text); }));
    return outcome;
}

// The forms a file's text is read in, each with the bytes it gives.
struct Form {
    const char* name;
    bool latin1; // holds Latin-1 text alone
    QByteArray (*encode)(const QString& text);
};

QByteArray Utf16(const QString& text, bool little) {
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes += little ? char(unit & 0xFF) : char(unit >> 8);
        bytes += little ? char(unit >> 8) : char(unit & 0xFF);
    }
    return bytes;
}

const Form Forms[] = {
    {"UTF-8", false, [](const QString& text) { return text.toUtf8(); }},
    {"UTF-8 with its mark", false,
     [](const QString& text) { return QByteArray("\xEF\xBB\xBF") + text.toUtf8(); }},
    {"Latin-1", true, [](const QString& text) { return text.toLatin1(); }},
    {"Latin-1 with a mark", true,
     [](const QString& text) { return QByteArray("\xEF\xBB\xBF") + text.toLatin1(); }},
    {"UTF-16LE", false, [](const QString& text) { return Utf16(text, true); }},
    {"UTF-16BE", false, [](const QString& text) { return Utf16(text, false); }},
};

// A script of up to `most` lines of the pool, with a header of every kind or none, every kind
// of break, and a break at the end or none.
QString RandomScript(std::mt19937& random, bool latin1, int most) {
    static const QStringList pool = {"move n",
                                     "move sneak e",
                                     "put w",
                                     "move go up",
                                     "",
                                     "sneak s",
                                     "look",
                                     "Move n",
                                     "move n ",
                                     "zoë",
                                     "\t",
                                     "move sneak down",
                                     "a line longer than the pieces it is read in",
                                     "\u2028 stays inside its line",
                                     "\U0001F9ED astral"};
    static const QStringList headers = {"#the header", "#", "", "#ça", "move e"};
    static const QStringList breaks = {"\r\n", "\n", "\r"};
    QString text = headers[qsizetype(random() % headers.size())];
    const int count = int(random() % unsigned(most + 1));
    for (int k = 0; k < count; ++k) {
        QString line = pool[qsizetype(random() % pool.size())];
        if (latin1 && line.contains(QRegularExpression(QStringLiteral("[^\\x{0}-\\x{ff}]"))))
            line = QStringLiteral("zoë");
        text += breaks[qsizetype(random() % breaks.size())] + line;
    }
    if (random() % 2)
        text += breaks[qsizetype(random() % breaks.size())];
    return text;
}

// Every encoding and shape of file, its bytes reversed or rewritten line by line a few at a time,
// so that lines and CR LF breaks straddle the pieces and lines outgrow them, gives the bytes, the
// kept lines and the failures of the whole way, whether written at once or after a look
// through; under a limit to what opens near the file's size, the text read or the one made is
// too much. Only a file whose end the whole way alone can tell is left to it.
TEST(ReversedFile, GivesWhatTheWholeWayGivesForEveryEncodingAndShape) {
    std::vector<ScriptTool> rewrites;
    for (size_t k = 0; k < ScriptToolCount; ++k)
        if (RewritesEachLine(ScriptTool(k)))
            rewrites.push_back(ScriptTool(k));
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    const QStringList targets = {folder.Path(QStringLiteral("out.vlk")),
                                 folder.Path(QStringLiteral("wégé ✓.vlk"))};
    std::mt19937 random(46);
    int streamed = 0;
    for (int run = 0; run < 4000; ++run) {
        const Form& form = Forms[random() % std::size(Forms)];
        QString text = RandomScript(random, form.latin1, 40);
        const bool nul = random() % 12 == 0;
        if (nul)
            text.insert(qsizetype(random() % qsizetype(text.size() + 1)), QChar(0));
        QByteArray bytes = form.encode(text);
        // Half a UTF-16 character, or a byte UTF-8 does not hold.
        const bool spoilt = random() % 12 == 0 && bytes.size() > 4;
        if (spoilt)
            bytes.insert(2 + qsizetype(random() % (bytes.size() - 3)) / 2 * 2,
                         QByteArray("\x00\xD8\xE9", 3).mid(qsizetype(random() % 2), 2));
        WriteBytes(in, bytes);
        const QString& target = targets[qsizetype(random() % targets.size())];
        const qsizetype capacity = random() % 4 == 0
                                       ? qsizetype(bytes.size() / 2 + qsizetype(random() % 40))
                                       : MemoCapacity;
        const ScriptTool tool =
            random() % 2 ? ScriptTool::Reverse : rewrites[random() % rewrites.size()];
        const Outcome whole = TheWholeWay(in, target, capacity, tool);
        const std::string shown =
            ToolName(tool).toStdString() + ", " + form.name + ": " + bytes.toHex(' ').toStdString();
        for (const bool checkFirst : {false, true}) {
            const Outcome bytewise =
                OnItsBytes(in, target, qsizetype(4 << (random() % 5)), capacity, tool, checkFirst);
            if (bytewise.left) {
                ASSERT_TRUE(!whole.failure.isEmpty() || spoilt) << shown;
                continue;
            }
            ++streamed;
            ASSERT_EQ(bytewise, whole) << shown;
        }
    }
    EXPECT_GT(streamed, 7000); // a file is left to the whole way only where it must be
}

TEST(ReversedFile, LeavesWhatIsNoRegularFileToTheWholeWay) {
    TempFolder folder;
    const QString out = folder.Path(QStringLiteral("out.vlk"));
    EXPECT_FALSE(ReversedFile(folder.Path(QStringLiteral("none.vlk")), out).Fits());
    EXPECT_FALSE(ReversedFile(folder.Folder(), out).Fits());
#ifndef Q_OS_WIN
    EXPECT_FALSE(ReversedFile(QStringLiteral("/dev/null"), out).Fits());
#endif
}

} // namespace
