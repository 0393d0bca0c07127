// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/SpeedwalkCommands.h"
#include "cli/WorldCommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace {

// Qt's own options, which QApplication reads when the window starts: those that take the next
// argument as their value, and those that stand alone.
const QStringList QtOptionsWithValue = {"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "qwindowicon",
                                        "qwindowtitle",
                                        "session",
                                        "style",
                                        "stylesheet",
                                        "display",
                                        "geometry",
                                        "title",
                                        "name",
                                        "icon",
                                        "visual",
                                        "fn",
                                        "font",
                                        "bg",
                                        "background",
                                        "fg",
                                        "foreground",
                                        "btn",
                                        "button",
                                        "cmap"};
const QStringList QtOptionsAlone = {"reverse", "widgetcount", "nograb",
                                    "dograb",  "sync",        "testability"};

// The arguments without Qt's own options, which the window's QApplication takes from the
// program's arguments as every Qt program does: "-platform offscreen", "--style=fusion" and so
// on. Nothing after "--" is an option.
QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList ours;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (argument == QLatin1String("--")) {
            ours << arguments.mid(k);
            break;
        }
        if (k == 0 || !argument.startsWith(u'-')) {
            ours << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString bare = name.section(u'=', 0, 0);
        if (QtOptionsAlone.contains(name) || (QtOptionsWithValue.contains(bare) && name != bare) ||
            bare == QLatin1String("qmljsdebugger"))
            continue;
        if (QtOptionsWithValue.contains(name) && k + 1 < arguments.size()) {
            ++k;
            continue;
        }
        ours << argument;
    }
    return ours;
}

CommandLine Answer(CommandLine::Action action, const QString& text) {
    CommandLine line;
    line.action = action;
    line.text = text;
    return line;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        //: The description in --help, three lines within 80 columns; options stay as they are.
        QCoreApplication::translate(
            "CommandLine",
            "An editor for movement scripts. With --apply, runs Tools commands on a\n"
            "script without a window; --where and --map tell where its walk leads.\n"
            "Qt's own options (-platform, -style, -reverse ...) go to the window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the version."));
    const QCommandLineOption apply(
        QStringLiteral("apply"),
        //: TOOL and FILE are the names of the values in --help; %1 lists the tools' names.
        QCoreApplication::translate("CommandLine", "Runs TOOL on FILE; given again, the tools run "
                                                   "in that order. TOOL is one of: %1.")
            .arg(ToolNames().join(QStringLiteral(", "))),
        QStringLiteral("TOOL"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QCoreApplication::translate("CommandLine",
                                    "Writes the result to OUT instead of replacing FILE."),
        QStringLiteral("OUT"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        //: "line: text" is the form of the lines listed, which stays as it is.
        QCoreApplication::translate("CommandLine",
                                    "After the result, lists on standard error the lines the way "
                                    "back of reverse or add-way-back kept as they were, as "
                                    "\"line: text\", numbered as the lines of the file written, "
                                    "its header line 1."));
    const QCommandLineOption where(
        QStringLiteral("where"),
        QCoreApplication::translate(
            "CommandLine",
            "Prints where the walk of FILE ends and where its way back, the script Reverse Script "
            "would make, ends, the line that sends it astray numbered as FILE's lines; exits with "
            "0 "
            "when the way back leads to the start and 1 when it does not."));
    const QCommandLineOption map(
        QStringLiteral("map"),
        QCoreApplication::translate(
            "CommandLine",
            "Writes the map of the walk of FILE to OUT, an SVG or a PNG picture by its suffix."),
        QStringLiteral("OUT"));
    parser.addOptions({help, version, apply, output, report, where, map});
    parser.addOptions(WorldOptions());
    parser.addOptions(SpeedwalkOptions());
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate(
            "CommandLine", "The script to open, or with --apply to rewrite; - is standard input."),
        QStringLiteral("[FILE]"));

    if (!parser.parse(WithoutQtOptions(arguments)))
        return Answer(CommandLine::Action::Error, parser.errorText());
    if (parser.isSet(help))
        return Answer(CommandLine::Action::Help,
                      parser.helpText() +
                          //: The last line of --help; %1 is the address of the project's issues.
                          QCoreApplication::translate("CommandLine", "\nReport problems at <%1>.\n")
                              .arg(QLatin1String(ProblemReports)));
    if (parser.isSet(version))
        return Answer(CommandLine::Action::Version,
                      QStringLiteral("script-velkar %1").arg(QLatin1String(ProgramVersion)));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Answer(CommandLine::Action::Error,
                      QCoreApplication::translate("CommandLine", "Only one file can be named: %1")
                          .arg(files.join(QStringLiteral(", "))));

    CommandLine line;
    line.file = files.value(0);
    line.output = parser.value(output);
    // An empty name, as an unset shell variable gives, would otherwise mean the input file.
    if (parser.isSet(output) && line.output.isEmpty())
        return Answer(CommandLine::Action::Error,
                      QCoreApplication::translate("CommandLine", "--output needs a file name"));
    line.report = parser.isSet(report);
    if (const std::optional<CommandLine> speedwalk = ReadSpeedwalkOptions(parser, line))
        return *speedwalk;
    if (TakeWorldOptions(parser, line))
        return line;
    for (const QString& name : parser.values(apply)) {
        const std::optional<ScriptTool> tool = ToolNamed(name);
        if (!tool)
            return Answer(
                CommandLine::Action::Error,
                QCoreApplication::translate("CommandLine", "Unknown tool \"%1\"; the tools are: %2")
                    .arg(name, ToolNames().join(QStringLiteral(", "))));
        line.tools.push_back(*tool);
    }
    if (parser.isSet(map)) {
        if (!line.tools.empty() || parser.isSet(output) || line.report || parser.isSet(where))
            return Answer(
                CommandLine::Action::Error,
                QCoreApplication::translate("CommandLine", "--map goes with a FILE alone"));
        if (line.file.isEmpty())
            return Answer(CommandLine::Action::Error,
                          QCoreApplication::translate("CommandLine", "--map needs a FILE"));
        line.output = parser.value(map);
        if (line.output.isEmpty())
            return Answer(CommandLine::Action::Error,
                          QCoreApplication::translate("CommandLine", "--map needs a file name"));
        line.action = CommandLine::Action::Map;
        return line;
    }
    if (parser.isSet(where)) {
        if (!line.tools.empty() || parser.isSet(output) || line.report)
            return Answer(
                CommandLine::Action::Error,
                QCoreApplication::translate("CommandLine", "--where goes with a FILE alone"));
        if (line.file.isEmpty())
            return Answer(CommandLine::Action::Error,
                          QCoreApplication::translate("CommandLine", "--where needs a FILE"));
        line.action = CommandLine::Action::Where;
        return line;
    }
    if (line.tools.empty()) {
        if (parser.isSet(output) || line.report)
            return Answer(CommandLine::Action::Error,
                          QCoreApplication::translate("CommandLine",
                                                      "--output and --report go with --apply"));
        if (line.file == QLatin1String("-"))
            return Answer(CommandLine::Action::Error,
                          QCoreApplication::translate(
                              "CommandLine", "Standard input can only be read with --apply"));
        return line;
    }
    if (line.file.isEmpty())
        return Answer(CommandLine::Action::Error,
                      QCoreApplication::translate("CommandLine", "--apply needs a FILE"));
    if (line.report && std::none_of(line.tools.begin(), line.tools.end(), MakesWayBack))
        return Answer(CommandLine::Action::Error,
                      QCoreApplication::translate(
                          "CommandLine", "--report goes with --apply reverse or add-way-back"));
    line.action = CommandLine::Action::Apply;
    return line;
}
