// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeEditor.h"
#include "TempFolder.h"
#include "tools/ToolTable.h"
#include "ui/Main.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

struct Run {
    int status;
    QByteArray out;
    QByteArray errors;
};

Run Program(const QStringList& arguments, const QByteArray& input = {},
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELKAR_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A script of movement lines and others, with every kind of line break and header.
QByteArray RandomScript(std::mt19937& random) {
    static const char* const lines[] = {"move n", "move sneak e",  "put w",   "move go up", "",
                                        "look",   "move sneak ne", "pick up", "sn",         "m",
                                        "Move n", "move n ",       "sneak s", "zoë"};
    static const char* const breaks[] = {"\r\n", "\n", "\r"};
    QByteArray bytes = random() % 4 ? "#a comment\r\n" : "";
    const int count = int(random() % 12);
    for (int k = 0; k < count; ++k) {
        bytes += lines[random() % std::size(lines)];
        if (k + 1 < count || random() % 2)
            bytes += breaks[random() % 3];
    }
    return bytes;
}

// A POSIX shell, names as bytes, and what killed saves leave beside a file.
#ifndef _WIN32
// Runs the shell script with $n set to the name's bytes as they are, which QProcess's own
// arguments could not carry when they are not UTF-8.
Run ShellWithName(const QByteArray& name, const QString& script, const QString& folder) {
    QString bytes;
    for (const char c : name)
        bytes += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("n=$(printf '%1x'); n=${n%x}; p=\"$0\"; %2").arg(bytes, script),
                   QStringLiteral(VELKAR_PROGRAM)});
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// What saves of the file killed midway leave beside it: its old text and its new, each unlike the
// file, so that neither goes as a copy of it. Gives what an open of the file says of them.
QByteArray FakeKilledSaves(const TempFolder& folder, const QString& name) {
    WriteBytes(folder.Path(name + QStringLiteral(".velkar-backup")), "#old\r\nmove s");
    WriteBytes(folder.Path(QLatin1Char('.') + name + QStringLiteral(".velkar-new")),
               "#new\r\nmove e");
    const QByteArray at = QFile::encodeName(QFileInfo(folder.Folder()).canonicalFilePath()) + '/';
    return "script-velkar: A save of this file did not finish. What the file held before that "
           "save is kept in " +
           at + QFile::encodeName(name) +
           ".velkar-backup\n"
           "script-velkar: A save of this file did not finish. The text it was saving is kept in " +
           at + '.' + QFile::encodeName(name) + ".velkar-new\n";
}
#endif

bool HoldsAControlCharacter(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (uchar(c) < 0x20 && c != '\n' && c != '\t') || uchar(c) == 0x7F;
    });
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void everyToolGivesTheBytesOfTheMenuCommandAndSave();
    void toolsRunInTheOrderGiven();
    void readsStandardInputAndWritesStandardOutput();
    void reverseGivesTheWindowsBytesToAFileAndToStandardOutput_data();
    void reverseGivesTheWindowsBytesToAFileAndToStandardOutput();
    void errorsGiveTheirMessageAndStatusAndLeaveTheFile_data();
    void errorsGiveTheirMessageAndStatusAndLeaveTheFile();
    // These run the program from a POSIX shell, with its redirections to /dev/full and closed
    // streams, names as bytes and the leftovers of saves beside the file.
#ifndef _WIN32
    void standardInputIsReadWholeOrNotAtAll_data();
    void standardInputIsReadWholeOrNotAtAll();
#endif
    void whereTellsWhereTheWalkAndItsWayBackEnd();
    void mapWritesTheDrawingByItsSuffixWithoutADisplay();
    void helpFitsATerminalAndAFailedWriteIsSaid();
    void helpAndMessagesSpeakTheLocalesLanguage_data();
    void helpAndMessagesSpeakTheLocalesLanguage();
    void qtOptionsStartTheWindow();
    void helpAndVersionAnswerWithoutAWindow();
    void theCommandLineNeedsNoGraphicalModule();
    void aReportListsTheKeptLinesAfterTheResult();
    void aKeptLineReachesTheTerminalEscaped();
#ifndef _WIN32
    void oddNamesAreWrittenAsGivenAndShownSafely_data();
    void oddNamesAreWrittenAsGivenAndShownSafely();
    void aFailedWriteOfWhereIsSaid();
    void whatAKilledSaveLeftIsToldByEachReadOfTheFile_data();
    void whatAKilledSaveLeftIsToldByEachReadOfTheFile();
    void aMessageThatCannotBeWrittenFailsTheRun_data();
    void aMessageThatCannotBeWrittenFailsTheRun();
#endif

private:
    // The bytes the window saves after opening the file and running the menu items in turn.
    // The bytes the window saves after the menu items; `kept` gets the kept lines it reports.
    QByteArray ThroughTheWindow(const QString& path, const QStringList& items,
                                QString* kept = nullptr);
};

QByteArray CommandLineTest::ThroughTheWindow(const QString& path, const QStringList& items,
                                             QString* kept) {
    TempFolder settings;
    ScriptedQuestions questions;
    TFrmMain main(settings.Path(QStringLiteral("s.reg")), &questions);
    questions.answers.push_back(path);
    main.Open1Click();
    for (const QString& item : items)
        main.findChild<QAction*>(item)->trigger();
    if (kept)
        *kept = main.findChild<QLabel*>(QStringLiteral("sBarPanel2"))->accessibleDescription();
    main.Save1Click();
    return ReadBytes(path);
}

void CommandLineTest::everyToolGivesTheBytesOfTheMenuCommandAndSave() {
    TempFolder folder;
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        const QByteArray script = RandomScript(random);
        for (const ToolRow& row : ToolRows()) {
            const QString in = folder.Path(QStringLiteral("in.vlk"));
            const QString out = folder.Path(QStringLiteral("out.vlk"));
            WriteBytes(in, script);
            const bool reverse =
                QByteArray(row.name) == "reverse" || QByteArray(row.name) == "add-way-back";
            QStringList arguments{QStringLiteral("--apply"), QString::fromLatin1(row.name), in,
                                  QStringLiteral("--output"), out};
            if (reverse)
                arguments << QStringLiteral("--report");
            const Run run = Program(arguments);
            QCOMPARE(run.status, 0);
            QCOMPARE(ReadBytes(in), script); // --output leaves the input as it was
            const QByteArray written = ReadBytes(out);
            // The window opens and saves a file of the output's name, so the header is the same.
            WriteBytes(out, script);
            QString kept;
            QCOMPARE(ThroughTheWindow(out, {QString::fromLatin1(row.item)}, &kept), written);
            // The same kept lines, as the status bar tells them (trailing spaces shown as "·"),
            // numbered in the file rather than in the script box, below the header.
            if (reverse) {
                QStringList reported = QString::fromUtf8(run.errors).split(QLatin1Char('\n'));
                reported.removeLast();
                for (QString& line : reported) {
                    for (qsizetype at = line.size() - 1; at >= 0 && line[at] == u' '; --at)
                        line[at] = QChar(0x00B7);
                    const qsizetype colon = line.indexOf(u':');
                    line = QString::number(line.left(colon).toInt() - 1) + line.mid(colon);
                }
                QVERIFY(!reported.isEmpty() || !script.contains("put"));
                QCOMPARE(kept, reported.join(QLatin1Char('\n')));
            }
        }
    }
}

void CommandLineTest::toolsRunInTheOrderGiven() {
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    const QString out = folder.Path(QStringLiteral("out.vlk"));
    const QByteArray script = "#c\r\nmove n\r\nmove e\r\nmove s\r\nmove w";
    WriteBytes(in, script);
    const Run run =
        Program({QStringLiteral("--apply"), QStringLiteral("reverse"), QStringLiteral("--apply"),
                 QStringLiteral("extremely-fast"), in, QStringLiteral("--output"), out});
    QCOMPARE(run.status, 0);
    // The other order would give "put w", "move n", "put e", "move s".
    QCOMPARE(ReadBytes(out), QByteArray("#c\r\nmove e\r\nput n\r\nmove w\r\nput s\r\n"));
    WriteBytes(in, script);
    QCOMPARE(
        ThroughTheWindow(in, {QStringLiteral("ReverseScript1"), QStringLiteral("ExtremelyFast1")}),
        ReadBytes(out));
}

void CommandLineTest::readsStandardInputAndWritesStandardOutput() {
    const Run run =
        Program({QStringLiteral("--apply"), QStringLiteral("fast"), QStringLiteral("-")},
                "#c\nmove n\nmove n\nmove n\nmove n\n");
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("#c\r\nmove n\r\nmove n\r\nmove n\r\nput n\r\n"));
    QVERIFY(run.errors.isEmpty());
}

void CommandLineTest::reverseGivesTheWindowsBytesToAFileAndToStandardOutput_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QString>("utf16");
    // Long enough to be read in several pieces, the file's start last.
    QTest::newRow("utf-8") << QByteArray("#c") << QByteArray("move n") << QString();
    QTest::newRow("utf-8 with mark")
        << QByteArray("\xEF\xBB\xBF#c") << QByteArray("move n") << QString();
    QTest::newRow("latin-1 in the first line")
        << QByteArray("#c") << QByteArray("move \xe9") << QString();
    QTest::newRow("latin-1 in the header")
        << QByteArray("#\xe9") << QByteArray("move n") << QString();
    QTest::newRow("nul in the first line")
        << QByteArray("#c") << QByteArray("move\0n", 7) << QString();
    QTest::newRow("utf-16le") << QByteArray("#c") << QByteArray("move n") << QStringLiteral("le");
    QTest::newRow("utf-16be") << QByteArray("#c") << QByteArray("move n") << QStringLiteral("be");
}

void CommandLineTest::reverseGivesTheWindowsBytesToAFileAndToStandardOutput() {
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, firstLine);
    QFETCH(QString, utf16);
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    const QString out = folder.Path(QStringLiteral("out.vlk"));
    QByteArray script = header + "\r\n" + firstLine + "\n";
    for (int k = 0; script.size() < 1024 * 1024; ++k)
        script += k % 3 ? "move sneak e\r\n" : "put w\r";
    if (!utf16.isEmpty()) {
        const bool little = utf16 == QLatin1String("le");
        QByteArray wide = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const QChar c : QString::fromUtf8(script)) {
            const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
            wide.append(little ? low : high).append(little ? high : low);
        }
        script = wide;
    }
    WriteBytes(in, script);
    const Run toFile = Program({QStringLiteral("--apply"), QStringLiteral("reverse"), in,
                                QStringLiteral("--output"), out});
    const Run toOutput = Program({QStringLiteral("--apply"), QStringLiteral("reverse"), in,
                                  QStringLiteral("--output"), QStringLiteral("-")});
    if (firstLine.contains('\0')) {
        QCOMPARE(toFile.status, 1);
        QCOMPARE(toOutput.status, 1);
        QVERIFY(toOutput.out.isEmpty());
        QVERIFY(!QFile::exists(out));
        return;
    }
    QCOMPARE(toFile.status, 0);
    QCOMPARE(toOutput.status, 0);
    const QByteArray written = ReadBytes(out);
    QCOMPARE(toOutput.out, written);
    WriteBytes(out, script);
    QCOMPARE(ThroughTheWindow(out, {QStringLiteral("ReverseScript1")}), written);
}

void CommandLineTest::errorsGiveTheirMessageAndStatusAndLeaveTheFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString in = QStringLiteral("IN");
    const QString unknownTool =
        "script-velkar: Unknown tool \"backwards\"; the tools are: " +
        ToolNames().join(QStringLiteral(", ")) +
        "\nscript-velkar: Try 'script-velkar --help' for more information.\n";
    // The reasons in POSIX's words.
#ifndef _WIN32
    QTest::newRow("missing file")
        << QStringList{"--apply", "reverse", "NOFILE"} << 1
        << "script-velkar: Cannot open file NOFILE: No such file or directory\n";
    QTest::newRow("folder of the output missing")
        << QStringList{"--apply", "reverse", in, "--output", "NOFOLDER/out.vlk"} << 1
        << "script-velkar: Cannot create file NOFOLDER/out.vlk: No such file or directory\n";
#endif
    QTest::newRow("output onto a folder")
        << QStringList{"--apply", "reverse", in, "--output", "/"} << 1
        << "script-velkar: Cannot create file /: Is a directory\n";
    QTest::newRow("an empty output name")
        << QStringList{"--apply", "reverse", in, "--output", ""} << 2
        << "script-velkar: --output needs a file name\n"
           "script-velkar: Try 'script-velkar --help' for more information.\n";
    QTest::newRow("endless zeros")
        << QStringList{"--apply", "reverse", "/dev/zero"} << 1
        << "script-velkar: Cannot open file /dev/zero: it holds a NUL byte, which "
           "scripts cannot contain\n";
    QTest::newRow("unknown tool") << QStringList{"--apply", "backwards", in} << 2 << unknownTool;
    QTest::newRow("two files")
        << QStringList{in, in} << 2
        << "script-velkar: Only one file can be named: IN, IN\n"
           "script-velkar: Try 'script-velkar --help' for more information.\n";
    QTest::newRow("output without a tool")
        << QStringList{in, "--output", in} << 2
        << "script-velkar: --output and --report go with --apply\n"
           "script-velkar: Try 'script-velkar --help' for more information.\n";
    QTest::newRow("no file") << QStringList{"--apply", "fast"} << 2
                             << "script-velkar: --apply needs a FILE\n"
                                "script-velkar: Try 'script-velkar --help' for more information.\n";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2
        << "script-velkar: Unknown option 'x'.\n"
           "script-velkar: Try 'script-velkar --help' for more information.\n";
    QTest::newRow("a Qt option does not hide ours")
        << QStringList{"-style", "fusion", "--apply", "backwards", in} << 2 << unknownTool;
    QTest::newRow("unknown option")
        << QStringList{"--backwards"} << 2
        << "script-velkar: Unknown option 'backwards'.\n"
           "script-velkar: Try 'script-velkar --help' for more information.\n";
}

void CommandLineTest::errorsGiveTheirMessageAndStatusAndLeaveTheFile() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    WriteBytes(in, "#c\r\nmove n");
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("IN"), in)
            .replace(QStringLiteral("NOFILE"), folder.Path(QStringLiteral("none.vlk")))
            .replace(QStringLiteral("NOFOLDER"), folder.Path(QStringLiteral("no/such")));
    message.replace(QStringLiteral("IN"), in)
        .replace(QStringLiteral("NOFILE"), folder.Path(QStringLiteral("none.vlk")))
        .replace(QStringLiteral("NOFOLDER"), folder.Path(QStringLiteral("no/such")));
    const Run run = Program(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(QString::fromLocal8Bit(run.errors), message);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(ReadBytes(in), QByteArray("#c\r\nmove n"));
}

#ifndef _WIN32
// Standard input that is not ready is waited for, and one that cannot be read is an error, never
// taken for a whole script.
void CommandLineTest::standardInputIsReadWholeOrNotAtAll_data() {
    QTest::addColumn<QString>("shell");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("errors");
    QTest::newRow("closed") << QStringLiteral("exec <&-; exec \"$0\" --apply reverse -") << 1
                            << QByteArray()
                            << QByteArray(
                                   "script-velkar: Cannot open file -: Bad file descriptor\n");
    QTest::newRow("non-blocking")
        << QStringLiteral("exec python3 -c 'import fcntl, os, sys; "
                          "fcntl.fcntl(0, fcntl.F_SETFL, os.O_NONBLOCK); "
                          "os.execv(sys.argv[1], sys.argv[1:])' \"$0\" --apply reverse -")
        << 0 << QByteArray("#c\r\nmove w\r\nmove s\r\n") << QByteArray();
}

void CommandLineTest::standardInputIsReadWholeOrNotAtAll() {
    QFETCH(QString, shell);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, errors);
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), shell, QStringLiteral(VELKAR_PROGRAM)});
    QVERIFY(process.waitForStarted());
    // The input comes in two parts, the second once the program has had time to find none.
    process.write("#c\r\nmove n\r\n");
    process.waitForBytesWritten();
    QTest::qWait(300);
    process.write("move e");
    process.closeWriteChannel();
    // A program that never reads makes the writing fail, which ends the wait early.
    process.waitForFinished(30000);
    QCOMPARE(process.state(), QProcess::NotRunning);
    QCOMPARE(process.exitCode(), status);
    QCOMPARE(process.readAllStandardOutput(), out);
    QCOMPARE(process.readAllStandardError(), errors);
}
#endif

void CommandLineTest::whereTellsWhereTheWalkAndItsWayBackEnd() {
    TempFolder folder;
    const QString home = folder.Path(QStringLiteral("home.vlk"));
    WriteBytes(home, "#c\r\nmove n\r\nmove sneak e\r\nmove go up\r\nlook");
    const Run there = Program({QStringLiteral("--where"), home});
    QCOMPARE(there.status, 0);
    QCOMPARE(there.out, QByteArray("Walk ends 1 n, 1 e, 1 up\nWay back ends at the start\n"));
    QVERIFY(there.errors.isEmpty());
    // The line named is the file's, as grep -n counts them: with the header, or without one.
    const struct {
        const char* bytes;
        const char* said;
    } astrayCases[] = {
        {"#c\r\nmove n\r\nput e\r\nmove n", "line 3 'put e' was kept"},
        {"move n\nput e\nput n\nmove n\n", "line 3 'put n' was kept"},
        {"#c\nput s\nlook\nput e\nmove w", "line 4 'put e' was kept"},
    };
    for (const auto& astrayCase : astrayCases) {
        const QString astray = folder.Path(QStringLiteral("astray.vlk"));
        WriteBytes(astray, astrayCase.bytes);
        const Run lost = Program({QStringLiteral("--where"), astray});
        QCOMPARE(lost.status, 1);
        QVERIFY2(lost.out.endsWith(QByteArray(astrayCase.said) + '\n'), lost.out.constData());
        const QByteArray said(astrayCase.said);
        const int line = said.mid(5, said.indexOf(' ', 5) - 5).toInt();
        const QByteArray text =
            said.mid(said.indexOf('\'') + 1, said.lastIndexOf('\'') - said.indexOf('\'') - 1);
        QCOMPARE(QByteArray(astrayCase.bytes).split('\n').value(line - 1).trimmed(), text);
    }
    const Run piped = Program({QStringLiteral("--where"), QStringLiteral("-")}, "#c\nmove s\n");
    QCOMPARE(piped.status, 0);
    QCOMPARE(piped.out, QByteArray("Walk ends 1 s\nWay back ends at the start\n"));
    const Run missing = Program({QStringLiteral("--where"), folder.Path(QStringLiteral("no.vlk"))});
    QCOMPARE(missing.status, 1);
#ifndef _WIN32
    QVERIFY(missing.errors.contains("No such file or directory"));
#endif
    const Run mixed = Program(
        {QStringLiteral("--where"), QStringLiteral("--apply"), QStringLiteral("reverse"), home});
    QCOMPARE(mixed.status, 2);
    QCOMPARE(mixed.errors,
             QByteArray("script-velkar: --where goes with a FILE alone\n"
                        "script-velkar: Try 'script-velkar --help' for more information.\n"));
    QCOMPARE(ReadBytes(home), QByteArray("#c\r\nmove n\r\nmove sneak e\r\nmove go up\r\nlook"));
}

void CommandLineTest::mapWritesTheDrawingByItsSuffixWithoutADisplay() {
    TempFolder folder;
    const QString script = folder.Path(QStringLiteral("walk.vlk"));
    WriteBytes(script, "#c\r\nmove n\r\nput e\r\nmove sneak n");
    // Without a display, and whatever platform the environment names.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "none-such");
    const auto restore = qScopeGuard([&platform] { qputenv("QT_QPA_PLATFORM", platform); });
    const Run svg =
        Program({QStringLiteral("--map"), folder.Path(QStringLiteral("walk.svg")), script});
    QCOMPARE(svg.status, 0);
    const QByteArray drawing = ReadBytes(folder.Path(QStringLiteral("walk.svg")));
    QVERIFY(drawing.startsWith("<?xml"));
    QVERIFY(drawing.contains("<title>walk.vlk</title>"));
    QVERIFY(drawing.contains("Way back ends 2 rooms e of the start"));
    const Run png =
        Program({QStringLiteral("--map"), folder.Path(QStringLiteral("walk.PNG")), script});
    QCOMPARE(png.status, 0);
    QVERIFY(!QImage(folder.Path(QStringLiteral("walk.PNG"))).isNull());

    const Run gif =
        Program({QStringLiteral("--map"), folder.Path(QStringLiteral("walk.gif")), script});
    QCOMPARE(gif.status, 1);
    QVERIFY(gif.errors.contains("Unknown map format"));
    const Run missing = Program({QStringLiteral("--map"), folder.Path(QStringLiteral("no.svg")),
                                 folder.Path(QStringLiteral("no.vlk"))});
    QCOMPARE(missing.status, 1);
#ifndef _WIN32
    QVERIFY(missing.errors.contains("No such file or directory"));
#endif
    QVERIFY(!QFile::exists(folder.Path(QStringLiteral("no.svg"))));
    const Run mixed = Program({QStringLiteral("--map"), folder.Path(QStringLiteral("x.svg")),
                               QStringLiteral("--where"), script});
    QCOMPARE(mixed.status, 2);
    QCOMPARE(mixed.errors,
             QByteArray("script-velkar: --map goes with a FILE alone\n"
                        "script-velkar: Try 'script-velkar --help' for more information.\n"));
}

void CommandLineTest::helpAndVersionAnswerWithoutAWindow() {
    // No display at all: only a plain start or a FILE builds a window.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELKAR_PROGRAM), {option});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        QVERIFY2(option == QLatin1String("--version") ? out == "script-velkar 1.0\n"
                                                      : out.contains("--apply <TOOL>"),
                 out.constData());
    }
}

// The window and the map are a module of their own, loaded from beside the program: without it
// the command line still works, and a start that needs it says what is missing.
void CommandLineTest::theCommandLineNeedsNoGraphicalModule() {
    TempFolder folder;
    const QString alone = folder.Path(QStringLiteral("script-velkar"));
    QVERIFY(QFile::copy(QStringLiteral(VELKAR_PROGRAM), alone));
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    WriteBytes(in, "#c\r\nmove n\r\nput w\r\n");
    const auto run = [&alone](const QStringList& arguments) {
        QProcess process;
        process.start(alone, arguments);
        process.closeWriteChannel();
        process.waitForFinished(10000);
        return Run{process.exitCode(), process.readAllStandardOutput(),
                   process.readAllStandardError()};
    };
    QCOMPARE(run({QStringLiteral("--version")}).out, QByteArray("script-velkar 1.0\n"));
    const Run reversed = run({QStringLiteral("--apply"), QStringLiteral("reverse"), in,
                              QStringLiteral("--output"), QStringLiteral("-")});
    QCOMPARE(reversed.status, 0);
    QCOMPARE(reversed.out, QByteArray("#c\r\nput w\r\nmove s\r\n"));
    // The module's name and the loader's words are the system's.
#ifdef _WIN32
    const QByteArray missing = "script-velkar: Cannot load " +
                               QDir::toNativeSeparators(QFileInfo(alone).canonicalPath()).toUtf8() +
                               "\\script-velkar-gui.dll: ";
#else
    const QByteArray missing = "script-velkar: Cannot load " +
                               QFile::encodeName(QFileInfo(alone).canonicalPath()) +
                               "/libscript-velkar-gui.so: cannot open shared object file: No such "
                               "file or directory\n";
#endif
    for (const QStringList& arguments :
         {QStringList{}, QStringList{in},
          QStringList{QStringLiteral("--map"), folder.Path(QStringLiteral("map.svg")), in}}) {
        const Run started = run(arguments);
        QCOMPARE(started.status, 1);
#ifdef _WIN32
        QVERIFY2(started.errors.startsWith(missing), started.errors.constData());
#else
        QCOMPARE(started.errors, missing);
#endif
    }
}

void CommandLineTest::helpFitsATerminalAndAFailedWriteIsSaid() {
    const Run help = Program({QStringLiteral("--help")});
    QVERIFY(help.out.contains("[options] [FILE]\n"));
    QVERIFY(help.out.contains("Report problems at <"));
    for (const QByteArray& line : help.out.split('\n'))
        QVERIFY2(line.size() <= 80, line.constData());
#ifndef _WIN32
    // A full disk behind standard output, POSIX's /dev/full.
    for (const char* option : {"--help", "--version"}) {
        QProcess process;
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" %1 >/dev/full").arg(QLatin1String(option)),
                       QStringLiteral(VELKAR_PROGRAM)});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("script-velkar: Cannot write to standard output: No space left on "
                            "device\n"));
    }
#endif
}

void CommandLineTest::helpAndMessagesSpeakTheLocalesLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("reportLine");
    QTest::addColumn<QString>("usageError");
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "Aufruf: "
                            << "Fehler bitte melden unter <"
                            << "script-velkar: --where braucht FILE\n"
                               "script-velkar: „script-velkar --help“ liefert weitere "
                               "Informationen.\n";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "Utilisation"
                            << "Signalez les problèmes à <"
                            << "script-velkar: --where demande FILE\n"
                               "script-velkar: Saisissez «\u00A0script-velkar --help\u00A0» pour "
                               "plus d’informations.\n";
}

// The help, Qt's part of it included, and the messages come in the language of LANG, in lines
// that still fit a terminal.
void CommandLineTest::helpAndMessagesSpeakTheLocalesLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, usage);
    QFETCH(QString, reportLine);
    QFETCH(QString, usageError);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    const Run help = Program({QStringLiteral("--help")}, {}, environment);
    QCOMPARE(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY2(text.startsWith(usage), qPrintable(text));
    QVERIFY2(text.contains(reportLine), qPrintable(text));
    for (const QString& line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    const Run error = Program({QStringLiteral("--where")}, {}, environment);
    QCOMPARE(error.status, 2);
    QCOMPARE(QString::fromUtf8(error.errors), usageError);
}

// Qt's own options go to the window as in every Qt program: the platform named here is the one
// it starts on, whatever the environment says.
void CommandLineTest::qtOptionsStartTheWindow() {
    TempFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.Path(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELKAR_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QStringLiteral("-style=fusion"), QStringLiteral("--reverse")});
    QVERIFY(process.waitForStarted());
    QVERIFY2(!process.waitForFinished(3000), process.readAllStandardError().constData());
    process.kill();
    process.waitForFinished();
}

void CommandLineTest::aReportListsTheKeptLinesAfterTheResult() {
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    WriteBytes(in, "#c\r\nmove n\r\nput w\r\nopen door\r\nmove sneak go up");
    const Run run = Program(
        {QStringLiteral("--apply"), QStringLiteral("reverse"), QStringLiteral("--report"), in});
    QCOMPARE(run.status, 0);
    QCOMPARE(ReadBytes(in),
             QByteArray("#c\r\nmove sneak go up\r\nopen door\r\nput w\r\nmove s\r\n"));
    QCOMPARE(run.errors, QByteArray("2: move sneak go up\n3: open door\n4: put w\n"));
    const Run alone = Program(
        {QStringLiteral("--apply"), QStringLiteral("fast"), QStringLiteral("--report"), in});
    QCOMPARE(alone.status, 2);
    QCOMPARE(alone.errors,
             QByteArray("script-velkar: --report goes with --apply reverse or add-way-back\n"
                        "script-velkar: Try 'script-velkar --help' for more information.\n"));
}

#ifndef _WIN32
void CommandLineTest::oddNamesAreWrittenAsGivenAndShownSafely_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("title"); // what the map's title and a header make of it
    QTest::newRow("ampersand") << QByteArray("Tom & Jerry.vlk")
                               << QStringLiteral("Tom & Jerry.vlk");
    QTest::newRow("angle bracket") << QByteArray("a<b.vlk") << QStringLiteral("a<b.vlk");
    QTest::newRow("end of CDATA") << QByteArray("cd]]>x.vlk") << QStringLiteral("cd]]>x.vlk");
    QTest::newRow("tags") << QByteArray("<img src=x onerror=alert(1)>.vlk")
                          << QStringLiteral("<img src=x onerror=alert(1)>.vlk");
    QTest::newRow("line feed") << QByteArray("x\nmove s") << QStringLiteral("x move s");
    QTest::newRow("carriage return") << QByteArray("c\r.vlk") << QStringLiteral("c .vlk");
    QTest::newRow("escape") << QByteArray("e\x1b[2J.vlk") << QStringLiteral("e [2J.vlk");
    QTest::newRow("start of heading") << QByteArray("c\x01.vlk") << QStringLiteral("c .vlk");
    QTest::newRow("C1 control") << QByteArray("c\xc2\x9b.vlk") << QStringLiteral("c .vlk");
    QTest::newRow("not UTF-8") << QByteArray("bad\xff.vlk") << QStringLiteral("bad\uFFFD.vlk");
    QTest::newRow("250 bytes") << QByteArray(246, 'w') + ".vlk"
                               << QString(246, QLatin1Char('w')) + QStringLiteral(".vlk");
}

// Each name is written under exactly its bytes by --output and --map, read by --where and --map,
// never adds a line to a script, gives a well-formed map, and reaches standard error escaped.
void CommandLineTest::oddNamesAreWrittenAsGivenAndShownSafely() {
    QFETCH(QByteArray, name);
    QFETCH(QString, title);
    TempFolder folder;
    const QByteArray where = QFile::encodeName(folder.Folder());
    WriteBytes(folder.Path(QStringLiteral("in.vlk")), "#\r\nmove n\r\nmove e");
    // QTemporaryDir cannot remove a name that is not UTF-8 itself.
    const auto cleanUp = qScopeGuard([&] {
        for (const QByteArray& left : {name, name + ".svg"})
            ::unlink((where + left).constData());
    });

    const Run output = ShellWithName(
        name, QStringLiteral("\"$p\" --apply reverse in.vlk --output \"$n\""), folder.Folder());
    QCOMPARE(output.status, 0);
    QFile written(QFile::decodeName(where + name));
    const int fd = ::open((where + name).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QVERIFY(written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    // The header is the name on one line; the walk is the way back of the input, nothing more.
    QCOMPARE(written.readAll(), "#" + title.toUtf8() + "\r\nmove w\r\nmove s\r\n");
    const Run walked =
        ShellWithName(name, QStringLiteral("\"$p\" --where \"$n\""), folder.Folder());
    QCOMPARE(walked.status, 0);
    QCOMPARE(walked.out, QByteArray("Walk ends 1 s, 1 w\nWay back ends at the start\n"));

    const Run map = ShellWithName(name,
                                  QStringLiteral("\"$p\" --map walk.svg \"$n\" && "
                                                 "\"$p\" --map \"$n.svg\" in.vlk"),
                                  folder.Folder());
    QCOMPARE(map.status, 0);
    QVERIFY(::access((where + name + ".svg").constData(), F_OK) == 0);
    QFile svg(folder.Path(QStringLiteral("walk.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QString shownTitle;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("title"))
            shownTitle = xml.readElementText();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(shownTitle, title);

    const Run missing =
        ShellWithName(name, QStringLiteral("\"$p\" --where \"$n.gone\""), folder.Folder());
    QCOMPARE(missing.status, 1);
    QVERIFY2(!HoldsAControlCharacter(missing.errors), missing.errors.constData());
    QVERIFY(missing.errors.contains("No such file or directory"));
}
#endif

void CommandLineTest::aKeptLineReachesTheTerminalEscaped() {
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    WriteBytes(in, "#c\r\nmove n\r\n\x1b]0;pwned\x07\x1b[2J\r\nput \xc2\x9b"
                   "1m");
    const Run report = Program(
        {QStringLiteral("--apply"), QStringLiteral("reverse"), QStringLiteral("--report"), in});
    QCOMPARE(report.status, 0);
    QCOMPARE(report.errors, QByteArray("2: put \\x9b1m\n3: \\x1b]0;pwned\\x07\\x1b[2J\n"));
    const Run where = Program({QStringLiteral("--where"), in});
    QCOMPARE(where.status, 0);
    QVERIFY2(!HoldsAControlCharacter(where.out), where.out.constData());
}

#ifndef _WIN32
void CommandLineTest::aFailedWriteOfWhereIsSaid() {
    TempFolder folder;
    const QString in = folder.Path(QStringLiteral("in.vlk"));
    WriteBytes(in, "#c\r\nmove n");
    for (const QString& shell : {QStringLiteral("\"$0\" --where \"$1\" > /dev/full"),
                                 QStringLiteral("\"$0\" --where \"$1\" >&-")}) {
        QProcess process;
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), shell, QStringLiteral(VELKAR_PROGRAM), in});
        process.waitForFinished(30000);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().startsWith(
            "script-velkar: Cannot write to standard output: "));
    }
}

void CommandLineTest::whatAKilledSaveLeftIsToldByEachReadOfTheFile_data() {
    QTest::addColumn<QString>("command"); // in the folder; $n is in.vlk, $p the program
    QTest::addColumn<QString>("result");  // the file it writes
    QTest::addColumn<bool>("told");
    QTest::newRow("--apply") << "\"$p\" --apply reverse \"$n\" --output out.vlk"
                             << "out.vlk" << true;
    QTest::newRow("--where") << "\"$p\" --where \"$n\" > out.txt"
                             << "out.txt" << true;
    QTest::newRow("--map") << "\"$p\" --map out.svg \"$n\""
                           << "out.svg" << true;
    // Standard input has no name, whatever a file named "-" left.
    QTest::newRow("--where from standard input") << "\"$p\" --where - < \"$n\" > out.txt"
                                                 << "out.txt" << false;
}

void CommandLineTest::whatAKilledSaveLeftIsToldByEachReadOfTheFile() {
    QFETCH(QString, command);
    QFETCH(QString, result);
    QFETCH(bool, told);
    TempFolder folder;
    WriteBytes(folder.Path(QStringLiteral("in.vlk")), "#c\r\nmove n");
    const QByteArray notes = FakeKilledSaves(folder, QStringLiteral("in.vlk"));
    FakeKilledSaves(folder, QStringLiteral("-"));
    const Run run = ShellWithName(
        "in.vlk", QStringLiteral("XDG_CACHE_HOME=\"$PWD/cache\" ") + command, folder.Folder());
    QCOMPARE(run.status, 0);
    // What the program says, whatever Qt warns of in the map's module.
    QByteArray said;
    for (const QByteArray& line : run.errors.split('\n'))
        if (line.startsWith("script-velkar: "))
            said += line + '\n';
    QCOMPARE(said, told ? notes : QByteArray());
    QVERIFY(!ReadBytes(folder.Path(result)).isEmpty());
    QCOMPARE(ReadBytes(folder.Path(QStringLiteral("in.vlk.velkar-backup"))),
             QByteArray("#old\r\nmove s"));
}

void CommandLineTest::aMessageThatCannotBeWrittenFailsTheRun_data() {
    QTest::addColumn<QString>("command"); // in the folder; $n is in.vlk, $p the program
    QTest::addColumn<bool>("leftovers");  // what killed saves of in.vlk left, to be told
    QTest::addColumn<QString>("result");  // the file it writes all the same
    QTest::addColumn<int>("status");
    QTest::newRow("report to a full disk")
        << "\"$p\" --apply reverse --report \"$n\" --output out.vlk 2>/dev/full" << false
        << "out.vlk" << 1;
    QTest::newRow("report to a closed stream")
        << "\"$p\" --apply reverse --report \"$n\" --output out.vlk 2>&-" << false << "out.vlk"
        << 1;
    QTest::newRow("leftovers of --apply to a closed stream")
        << "\"$p\" --apply fast \"$n\" --output out.vlk 2>&-" << true << "out.vlk" << 1;
    QTest::newRow("leftovers of --where to a full disk")
        << "\"$p\" --where \"$n\" > out.txt 2>/dev/full" << true << "out.txt" << 1;
    QTest::newRow("leftovers of --map to a closed stream")
        << "\"$p\" --map out.svg \"$n\" 2>&-" << true << "out.svg" << 1;
    QTest::newRow("nothing to say to a closed stream")
        << "\"$p\" --apply reverse \"$n\" --output out.vlk 2>&-" << false << "out.vlk" << 0;
    QTest::newRow("--map with nothing to say to a full disk")
        << "\"$p\" --map out.svg \"$n\" 2>/dev/full" << false << "out.svg" << 0;
}

// The result is written, and the status alone tells that what came with it was lost: standard
// error, where it would be said, is what failed.
void CommandLineTest::aMessageThatCannotBeWrittenFailsTheRun() {
    QFETCH(QString, command);
    QFETCH(bool, leftovers);
    QFETCH(QString, result);
    QFETCH(int, status);
    TempFolder folder;
    // "look" is a line the way back keeps, and no step.
    WriteBytes(folder.Path(QStringLiteral("in.vlk")), "#c\r\nmove n\r\nlook");
    if (leftovers)
        FakeKilledSaves(folder, QStringLiteral("in.vlk"));
    const Run run = ShellWithName(
        "in.vlk", QStringLiteral("XDG_CACHE_HOME=\"$PWD/cache\" ") + command, folder.Folder());
    QCOMPARE(run.status, status);
    QVERIFY(!ReadBytes(folder.Path(result)).isEmpty());
}
#endif

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
