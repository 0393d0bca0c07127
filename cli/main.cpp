// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ApplyTools.h"
#include "cli/CommandLine.h"
#include "cli/Said.h"
#include "cli/Where.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/GuiModule.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream the program was started without keeps its place, opened the other way round
// on /dev/null, so that no file opened later takes it and using the stream fails as it would
// have: reading standard input is then an error, never an empty script.
void HoldClosedStandardStreams() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// Prints the help or the version.
int Print(const QString& text, QTextStream& errors) {
    QTextStream out(stdout);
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
        QTextStream errors(stderr);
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
    QTextStream out(stdout);
    QTextStream errors(stderr);
    switch (line.action) {
    case CommandLine::Action::Help:
        return Print(line.text, errors);
    case CommandLine::Action::Version:
        return Print(line.text + QLatin1Char('\n'), errors);
    case CommandLine::Action::Apply:
        return StatusOnceSaid(ApplyTools(line, errors), errors);
    case CommandLine::Action::Where:
        return StatusOnceSaid(WhereTheWalkEnds(line, out, errors), errors);
    default:
        SayUsageError(errors, line.text);
        return 2;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    // A file size limit then makes a write fail with its reason, which the saves handle, rather
    // than end the program in the middle of one.
    std::signal(SIGXFSZ, SIG_IGN);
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
