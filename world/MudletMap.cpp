// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/MudletMap.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <vector>

namespace {

// The lines where the objects of the "rooms" arrays and of the "exits" arrays begin, in the
// order the parsed document holds them, so that a failure found in the document names its line.
struct ObjectLines {
    std::vector<int> rooms;
    std::vector<int> exits;
};

ObjectLines LinesOfObjects(const QByteArray& bytes) {
    ObjectLines lines;
    // For each open array or object, the key it is the value of.
    std::vector<QByteArray> keys;
    std::vector<char> kinds;
    QByteArray lastString;
    int line = 1;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            const qsizetype start = at + 1;
            for (++at; at < bytes.size() && bytes[at] != '"'; ++at)
                if (bytes[at] == '\\')
                    ++at;
            lastString = bytes.mid(start, at - start);
        } else if (c == '{' || c == '[') {
            if (c == '{' && !kinds.empty() && kinds.back() == '[') {
                if (keys.back() == "rooms")
                    lines.rooms.push_back(line);
                else if (keys.back() == "exits")
                    lines.exits.push_back(line);
            }
            kinds.push_back(c);
            keys.push_back(lastString);
        } else if ((c == '}' || c == ']') && !kinds.empty()) {
            kinds.pop_back();
            keys.pop_back();
        } else if (c == ',') {
            lastString.clear();
        }
    }
    return lines;
}

int LineAt(const QByteArray& bytes, qsizetype offset) {
    return int(bytes.left(offset).count('\n')) + 1;
}

QString Reason(const char* text) { return QCoreApplication::translate("World", text); }

int At(const std::vector<int>& lines, size_t k) { return k < lines.size() ? lines[k] : 1; }

// Mudlet's names of the directions; "in" and "out" have no compass bits but are no special exit.
bool IsDirectionName(const QString& name) {
    return CompassNamed(name) != 0 || name == QLatin1String("in") || name == QLatin1String("out");
}

bool DoorLocked(const QJsonValue& door) {
    return door.isDouble() ? door.toInt() == 3 : door.toString() == QLatin1String("locked");
}

} // namespace

bool IsMudletMap(const QByteArray& bytes) {
    for (const char c : bytes)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return c == '{';
    return false;
}

WorldMap ReadMudletMap(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        //: %1 is the JSON reader's own reason.
        throw MapFailure(
            LineAt(bytes, error.offset),
            QCoreApplication::translate("World", "no valid JSON: %1").arg(error.errorString()));
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("formatVersion"));
    const double versionNumber =
        version.isString() ? version.toString().toDouble() : version.toDouble();
    if (!document.isObject() || versionNumber < 1 || versionNumber >= 2)
        throw MapFailure(1, Reason(QT_TRANSLATE_NOOP("World", "no Mudlet map of formatVersion 1")));
    if (!root.value(QLatin1String("areas")).isArray())
        throw MapFailure(1, Reason(QT_TRANSLATE_NOOP("World", "no \"areas\" list")));
    const ObjectLines lines = LinesOfObjects(bytes);
    WorldBuilder builder;
    size_t roomCount = 0, exitCount = 0;
    for (const QJsonValue area : root.value(QLatin1String("areas")).toArray()) {
        const QString areaName = area.toObject().value(QLatin1String("name")).toString();
        for (const QJsonValue roomValue : area.toObject().value(QLatin1String("rooms")).toArray()) {
            const int roomLine = At(lines.rooms, roomCount++);
            const QJsonObject room = roomValue.toObject();
            const QJsonValue id = room.value(QLatin1String("id"));
            if (!id.isDouble())
                throw MapFailure(roomLine,
                                 Reason(QT_TRANSLATE_NOOP("World", "a room without an \"id\"")));
            builder.AddRoom(id.toInt(), room.value(QLatin1String("name")).toString(), areaName,
                            false, roomLine);
            for (const QJsonValue exitValue : room.value(QLatin1String("exits")).toArray()) {
                const int exitLine = At(lines.exits, exitCount++);
                const QJsonObject exit = exitValue.toObject();
                const QJsonValue to = exit.value(QLatin1String("exitId"));
                const QJsonValue name = exit.value(QLatin1String("name"));
                if (!to.isDouble())
                    throw MapFailure(exitLine, Reason(QT_TRANSLATE_NOOP(
                                                   "World", "an exit without an \"exitId\"")));
                if (!name.isString() || name.toString().isEmpty())
                    throw MapFailure(
                        exitLine, Reason(QT_TRANSLATE_NOOP("World", "an exit without a \"name\"")));
                const bool blocked = exit.value(QLatin1String("locked")).toBool() ||
                                     DoorLocked(exit.value(QLatin1String("door")));
                const QString command = name.toString();
                builder.AddExit(to.toInt(), IsDirectionName(command) ? CompassNamed(command) : 0,
                                blocked ? ExitFlag::Block : 0,
                                float(exit.value(QLatin1String("weight")).toDouble(1)), command,
                                command, exitLine);
            }
        }
    }
    return builder.Finish(LineAt(bytes, bytes.size()));
}
