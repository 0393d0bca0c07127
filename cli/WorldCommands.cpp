// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/WorldCommands.h"

#include "cli/Said.h"
#include "document/ScriptFile.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/StandardStreams.h"
#include "world/ReadWorld.h"
#include "world/WorldWalk.h"
#include "world/WorldWayBack.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

const QString StandardStream = QStringLiteral("-");
const QString WayBackTool = QStringLiteral("world-way-back");

bool Wrong(CommandLine& line, const QString& text) {
    line.action = CommandLine::Action::Error;
    line.text = text;
    return true;
}

ScriptFile ReadScript(const QString& name) {
    return name == StandardStream ? ReadScriptStream(StandardInputDescriptor, name)
                                  : ReadScriptFile(name);
}

// The room of the number --from names.
int StartRoom(const WorldMap& map, const CommandLine& line) {
    bool ok = false;
    const int number = line.fromRoom.toInt(&ok);
    const int room = ok ? map.IndexOf(number) : -1;
    if (room < 0)
        //: %1 is what was given as --from, %2 the map file's name.
        throw Failure(QCoreApplication::translate("World", "The map %2 holds no room %1")
                          .arg(line.fromRoom, line.world));
    return room;
}

} // namespace

int WhereOnTheWorld(const CommandLine& line, QTextStream& out, QTextStream& errors) {
    try {
        SaySaveLeftovers(errors, line.file);
        const ScriptFile file = ReadScript(line.file);
        const WorldMap map = ReadWorldFile(line.world);
        const WorldWalk walk = WalkScript(map, StartRoom(map, line), file.script);
        const int lines = walk.FailedLine() >= 0 ? walk.FailedLine() : walk.Lines();
        QString said;
        for (int k = 0; k < lines; ++k)
            said += QStringLiteral("%1: %2\n")
                        .arg(k + 1 + file.headerLines)
                        .arg(Printable(map.RoomText(walk.RoomAfter(k))));
        if (walk.FailedLine() >= 0)
            said += Printable(walk.FailureText(file.headerLines)) + QLatin1Char('\n');
        if (!PrintOut(out, said, errors))
            return 1;
        return walk.FailedLine() >= 0 ? 1 : 0;
    } catch (const Failure& failure) {
        SayFailure(errors, failure);
        return 1;
    }
}

int ApplyWorldWayBack(const CommandLine& line, QTextStream& errors) {
    try {
        const QString target = line.output.isEmpty() ? line.file : line.output;
        SaySaveLeftovers(errors, line.file);
        const ScriptFile file = ReadScript(line.file);
        const WorldMap map = ReadWorldFile(line.world);
        const WorldWayBack back =
            MakeWorldWayBack(map, StartRoom(map, line), file.script, file.headerLines);
        const QString header = SaveHeader(file.comment, target);
        CheckFileCapacity(header, back.script);
        TextEncoding encoding = file.encoding;
        const QByteArray bytes = FileBytes(header, back.script, encoding);
        if (target == StandardStream)
            WriteStandardOutput(bytes);
        else
            WriteFileAtomically(target, bytes);
        if (line.report) {
            // Numbered as the lines of the file written, whose header is line 1.
            for (const WorldWayBackNote& note : back.notes)
                errors << note.line + 1 << ": " << Printable(NoteText(note)) << '\n';
            errors.flush();
        }
        return 0;
    } catch (const Failure& failure) {
        SayFailure(errors, failure);
        return 1;
    }
}

QList<QCommandLineOption> WorldOptions() {
    return {
        QCommandLineOption(
            QStringLiteral("world"),
            //: MAP and ROOM are the names of the values in --help; the options stay as they are.
            QCoreApplication::translate(
                "CommandLine",
                "The game's map for --where and --apply world-way-back, a TinTin++ map file or "
                "Mudlet's JSON map, the walk starting in room ROOM. Then --where names the room "
                "each line reaches and the first line that tries an exit its room does not have, "
                "and world-way-back writes the way back the map's exits take."),
            QStringLiteral("MAP")),
        QCommandLineOption(QStringLiteral("from"),
                           QCoreApplication::translate(
                               "CommandLine", "The number of the room of MAP the walk starts in."),
                           QStringLiteral("ROOM"))};
}

bool TakeWorldOptions(const QCommandLineParser& parser, CommandLine& line) {
    const QStringList tools = parser.values(QStringLiteral("apply"));
    const bool wayBack = tools.contains(WayBackTool);
    const bool world = parser.isSet(QStringLiteral("world"));
    const bool from = parser.isSet(QStringLiteral("from"));
    if (!wayBack && !world && !from)
        return false;
    if (!world || !from || parser.value(QStringLiteral("world")).isEmpty())
        return Wrong(line, QCoreApplication::translate(
                               "CommandLine", "--world MAP and --from ROOM go together, with "
                                              "--where or --apply world-way-back"));
    line.world = parser.value(QStringLiteral("world"));
    line.fromRoom = parser.value(QStringLiteral("from"));
    if (line.file.isEmpty())
        return Wrong(line, QCoreApplication::translate("CommandLine", "--world needs a FILE"));
    if (parser.isSet(QStringLiteral("map")))
        return Wrong(line,
                     QCoreApplication::translate("CommandLine", "--map goes with a FILE alone"));
    if (wayBack) {
        if (tools.size() > 1 || parser.isSet(QStringLiteral("where")))
            return Wrong(line, QCoreApplication::translate("CommandLine",
                                                           "--apply world-way-back goes alone"));
        line.action = CommandLine::Action::WorldWayBack;
        return true;
    }
    if (!parser.isSet(QStringLiteral("where")) || !tools.isEmpty() || line.report ||
        parser.isSet(QStringLiteral("output")))
        return Wrong(line, QCoreApplication::translate(
                               "CommandLine", "--world MAP and --from ROOM go together, with "
                                              "--where or --apply world-way-back"));
    line.action = CommandLine::Action::WorldWhere;
    return true;
}
