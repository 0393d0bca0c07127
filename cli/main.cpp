// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ApplyTools.h"
#include "cli/CommandLine.h"
#include "cli/Said.h"
#include "cli/SpeedwalkCommands.h"
#include "cli/Where.h"
#include "cli/WorldCommands.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/GuiModule.h"
#include "platform/StandardStreams.h"
#include "platform/Translations.h"

#include <QCoreApplication>

namespace {

// Prints the help or the version.
int Print(const QString& text, QTextStream& errors) {
    StandardText out(StandardText::Stream::Output);
    return PrintOut(out, text, errors) ? 0 : 1;
}

// The window and --map are the graphical module's; a module that cannot be loaded is said as
// any failure of the command line is.
int RunFromGuiModule(const char* entry, int argc, char* argv[]) {
    try {
        return RunGuiEntry(entry, argc, argv);
    } catch (const Failure& failure) {
        QCoreApplication app(argc, argv);
        const Translations translations;
        StandardText errors(StandardText::Stream::Error);
        SayFailure(errors, failure);
        return 1;
    }
}

// --help, --version, a usage error, --apply and --where need no display and build no widget.
// The arguments are read again once the application's translations are in, so that the help and
// the messages speak the user's language.
int RunWithoutWindow(const QStringList& arguments, int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const Translations translations;
    const CommandLine line = ReadCommandLine(arguments);
    StandardText out(StandardText::Stream::Output);
    StandardText errors(StandardText::Stream::Error);
    switch (line.action) {
    case CommandLine::Action::Help:
        return Print(line.text, errors);
    case CommandLine::Action::Version:
        return Print(line.text + QLatin1Char('\n'), errors);
    case CommandLine::Action::Apply:
        return StatusOnceSaid(ApplyTools(line, errors), errors);
    case CommandLine::Action::Where:
        return StatusOnceSaid(WhereTheWalkEnds(line, out, errors), errors);
    case CommandLine::Action::WorldWhere:
        return StatusOnceSaid(WhereOnTheWorld(line, out, errors), errors);
    case CommandLine::Action::WorldWayBack:
        return StatusOnceSaid(ApplyWorldWayBack(line, errors), errors);
    case CommandLine::Action::FromSpeedwalk:
    case CommandLine::Action::ToSpeedwalk:
        return StatusOnceSaid(RunSpeedwalkCommand(line, out, errors), errors);
    default:
        SayUsageError(errors, line.text);
        return 2;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    PrepareStandardStreams();
    // Taken before Qt takes its own options out; a file name keeps its bytes, UTF-8 or not.
    const QStringList arguments = ProgramArguments(argc, argv);
    switch (ReadCommandLine(arguments).action) {
    case CommandLine::Action::Window:
        return RunFromGuiModule(RunWindowEntry, argc, argv);
    case CommandLine::Action::Map:
        return RunFromGuiModule(WriteMapEntry, argc, argv);
    default:
        return RunWithoutWindow(arguments, argc, argv);
    }
}
