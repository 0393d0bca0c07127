// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SpeedwalkCommands.h"

#include "cli/Said.h"
#include "document/ScriptFile.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"
#include "platform/StandardStreams.h"
#include "tools/Speedwalk.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

const QString FromOption = QStringLiteral("from-speedwalk");
const QString ToOption = QStringLiteral("to-speedwalk");
const QString StandardStream = QStringLiteral("-");

CommandLine UsageError(const QString& text) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.text = text;
    return line;
}

QString SpeedwalkText(const QString& file) {
    const bool input = file.isEmpty() || file == StandardStream;
    const QByteArray bytes = input
                                 ? ReadStream(StandardInputDescriptor, StandardStream, MemoCapacity)
                                 : ReadWholeFile(file);
    if (bytes.size() > MemoCapacity)
        throw Failure(Messages::TextExceedsCapacity());
    return SpeedwalkFromBytes(bytes);
}

void Write(const CommandLine& line, const QByteArray& bytes) {
    if (line.output.isEmpty() || line.output == StandardStream)
        WriteStandardOutput(bytes);
    else
        WriteFileAtomically(line.output, bytes);
}

int FromSpeedwalk(const CommandLine& line, QTextStream& errors) {
    const SpeedwalkLines read = ReadSpeedwalk(line.dialect, SpeedwalkText(line.file));
    const QString named = !line.output.isEmpty() ? line.output : line.file;
    const QString header = named.isEmpty() || named == StandardStream
                               ? QLatin1String(NotationOf(line.dialect).title)
                               : NameAsComment(named);
    TextEncoding encoding = TextEncoding::Utf8;
    const ScriptText script(read.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    Write(line, FileBytes(header, script, encoding));
    for (const WayBackPair& pair : read.pairs)
        //: A line the speedwalk gave and its way back, which the script cannot hold.
        Say(errors,
            QCoreApplication::translate("SpeedwalkCommands", "The way back of \"%1\" is \"%2\"")
                .arg(pair.forward, pair.back));
    return 0;
}

int ToSpeedwalk(const CommandLine& line, QTextStream& errors) {
    SaySaveLeftovers(errors, line.file);
    const ScriptFile file = line.file == StandardStream
                                ? ReadScriptStream(StandardInputDescriptor, line.file)
                                : ReadScriptFile(line.file);
    QStringList lines;
    for (int k = 0; k < file.script.Count(); ++k)
        lines << file.script.Line(k);
    const WrittenSpeedwalk written = WriteSpeedwalk(line.dialect, lines);
    Write(line, (written.text + QLatin1Char('\n')).toUtf8());
    for (int k : written.unheld)
        //: %1 is a line number (the header is line 1), %2 a client's name, %3 the line.
        Say(errors, QCoreApplication::translate(
                        "SpeedwalkCommands", "Line %1 cannot be written in %2 and is left out: %3")
                        .arg(k + file.headerLines + 1)
                        .arg(QLatin1String(NotationOf(line.dialect).title), lines[k]));
    return written.unheld.empty() ? 0 : 1;
}

} // namespace

QList<QCommandLineOption> SpeedwalkOptions() {
    //: %1 lists the dialects' names.
    const QString dialects =
        QCoreApplication::translate("SpeedwalkCommands", "DIALECT is one of: %1.")
            .arg(DialectNames().join(QStringLiteral(", ")));
    return {
        QCommandLineOption(FromOption,
                           QCoreApplication::translate(
                               "SpeedwalkCommands",
                               "Reads the speedwalk in FILE, or standard input, and writes "
                               "it as a script to OUT or standard output. ") +
                               dialects,
                           QStringLiteral("DIALECT")),
        QCommandLineOption(
            ToOption,
            QCoreApplication::translate("SpeedwalkCommands",
                                        "Writes the script FILE as a speedwalk to OUT or standard "
                                        "output, naming on standard error the lines the dialect "
                                        "cannot hold, and exits with 1 when there are any."),
            QStringLiteral("DIALECT")),
    };
}

std::optional<CommandLine> ReadSpeedwalkOptions(const QCommandLineParser& parser,
                                                CommandLine line) {
    const bool from = parser.isSet(FromOption);
    const bool to = parser.isSet(ToOption);
    if (!from && !to)
        return std::nullopt;
    const QString option = from ? FromOption : ToOption;
    for (const QString& given : parser.optionNames())
        if ((from && to) || (given != FromOption && given != ToOption && given != u"output"))
            //: %1 is the option's name, which stays as it is.
            return UsageError(QCoreApplication::translate("SpeedwalkCommands",
                                                          "--%1 goes with FILE and --output alone")
                                  .arg(option));
    const QString name = parser.value(option);
    const std::optional<SpeedwalkDialect> dialect = DialectNamed(name);
    if (!dialect)
        return UsageError(QCoreApplication::translate(
                              "SpeedwalkCommands", "Unknown dialect \"%1\"; the dialects are: %2")
                              .arg(name, DialectNames().join(QStringLiteral(", "))));
    if (to && line.file.isEmpty())
        return UsageError(
            QCoreApplication::translate("SpeedwalkCommands", "--to-speedwalk needs a FILE"));
    line.dialect = *dialect;
    line.action = from ? CommandLine::Action::FromSpeedwalk : CommandLine::Action::ToSpeedwalk;
    return line;
}

int RunSpeedwalkCommand(const CommandLine& line, QTextStream& out, QTextStream& errors) {
    out.flush();
    try {
        return line.action == CommandLine::Action::FromSpeedwalk ? FromSpeedwalk(line, errors)
                                                                 : ToSpeedwalk(line, errors);
    } catch (const Failure& failure) {
        SayFailure(errors, failure);
        return 1;
    }
}
