// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Where.h"

#include "cli/Said.h"
#include "document/ScriptFile.h"
#include "platform/Failure.h"
#include "platform/StandardStreams.h"
#include "route/Route.h"

#include <QTextStream>

int WhereTheWalkEnds(const CommandLine& line, QTextStream& out, QTextStream& errors) {
    try {
        SaySaveLeftovers(errors, line.file);
        const ScriptFile file = line.file == QLatin1String("-")
                                    ? ReadScriptStream(StandardInputDescriptor, line.file)
                                    : ReadScriptFile(line.file);
        const Route route = ReadRoute(file.script);
        const WayBack back = ReadWayBack(route);
        QString said;
        for (const QString& line : WhereItEnds(route.End(), back, file.headerLines))
            said += Printable(line) + QLatin1Char('\n');
        if (!PrintOut(out, said, errors))
            return 1;
        return back.AtTheStart() ? 0 : 1;
    } catch (const Failure& failure) {
        SayFailure(errors, failure);
        return 1;
    }
}
