// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ScriptTools.h"
#include "tools/SpeedwalkDialects.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the program was asked to do by its arguments, read before any window exists.
struct CommandLine {
    enum class Action {
        Window,        // the editor, with `file` open when one is named
        Apply,         // the tools on `file`, without a window
        Where,         // where the walk of `file` and its way back end, on standard output
        Map,           // the map of `file`'s walk written to `output`, without a window
        WorldWhere,    // `file` walked on the map of `world` from room `fromRoom`
        WorldWayBack,  // `file`'s way back taken from the map of `world`, as Apply writes
        FromSpeedwalk, // the speedwalk of `file` in `dialect` written as a script
        ToSpeedwalk,   // the script `file` written as a speedwalk in `dialect`
        Help,          // `text` on standard output
        Version,       // `text` on standard output
        Error,         // `text` on standard error, exit status 2
    };

    Action action = Action::Window;
    QString file;
    QString output;                // --output, or --map's file; empty: the result replaces the file
    std::vector<ScriptTool> tools; // --apply, in the order given
    bool report = false;           // --report: the lines Reverse Script kept, on standard error
    QString world;                 // --world: a game's map file
    QString fromRoom;              // --from: the number of the room the walk starts in
    SpeedwalkDialect dialect = SpeedwalkDialect::Mushclient; // --from-speedwalk, --to-speedwalk
    QString text;
};

// Reads the arguments (the program's name first). "-" as the file is standard input.
CommandLine ReadCommandLine(const QStringList& arguments);

inline constexpr const char* ProgramVersion = VELKAR_VERSION;
// Where the help sends a user with a problem.
inline constexpr const char* ProblemReports = VELKAR_PROBLEM_REPORTS;
