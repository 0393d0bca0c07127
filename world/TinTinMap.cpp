// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/TinTinMap.h"

#include "document/LineWalk.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The fields in braces after a line's kind letter; fails on a field cut off by the line's end
// and on text outside braces.
QStringList FieldsOf(QStringView line, int number) {
    QStringList fields;
    qsizetype at = 1;
    while (true) {
        while (at < line.size() && line[at].isSpace())
            ++at;
        if (at == line.size())
            return fields;
        if (line[at] != u'{')
            throw MapFailure(number,
                             QCoreApplication::translate("World", "text outside the braces"));
        QString field;
        int depth = 1;
        for (++at; depth > 0; ++at) {
            if (at >= line.size())
                throw MapFailure(number,
                                 QCoreApplication::translate("World", "a field is cut off"));
            const QChar c = line[at];
            if (c == u'\\' && at + 1 < line.size()) {
                field += line[++at];
                continue;
            }
            if (c == u'{')
                ++depth;
            else if (c == u'}' && --depth == 0)
                break;
            field += c;
        }
        ++at; // past the closing brace
        fields << field;
    }
}

int NumberOf(const QStringList& fields, qsizetype k, int line, const char* what) {
    if (k >= fields.size() || fields[k].trimmed().isEmpty())
        return 0;
    bool ok = false;
    const int number = fields[k].trimmed().toInt(&ok);
    if (!ok)
        throw MapFailure(line, QCoreApplication::translate("World", "%1 \"%2\" is not a number")
                                   .arg(QCoreApplication::translate("World", what), fields[k]));
    return number;
}

float WeightOf(const QStringList& fields, qsizetype k) {
    bool ok = false;
    const float weight = k < fields.size() ? fields[k].trimmed().toFloat(&ok) : 1;
    return ok && weight > 0 ? weight : 1;
}

void NeedFields(const QStringList& fields, qsizetype least, int line) {
    if (fields.size() < least)
        //: %1 and %2 are numbers of fields.
        throw MapFailure(line, QCoreApplication::translate("World", "%1 fields where %2 are needed")
                                   .arg(fields.size())
                                   .arg(least));
}

QStringView FirstLine(QStringView text, int& number) {
    number = 0;
    for (const TextLine line : WalkLines(text)) {
        ++number;
        const QStringView content = text.sliced(line.start, line.Length()).trimmed();
        if (!content.isEmpty())
            return content;
    }
    return {};
}

} // namespace

bool IsTinTinMap(QStringView text) {
    int number = 0;
    const QStringView first = FirstLine(text, number);
    if (!first.startsWith(u"C "))
        return false;
    bool ok = false;
    const int size = first.sliced(2).trimmed().toInt(&ok);
    return ok && size >= 0;
}

WorldMap ReadTinTinMap(QStringView text) {
    if (!IsTinTinMap(text))
        throw MapFailure(1, QCoreApplication::translate("World", "no \"C\" line begins the map"));
    WorldBuilder builder;
    int number = 0;
    for (const TextLine at : WalkLines(text)) {
        ++number;
        const QStringView line = text.sliced(at.start, at.Length());
        // A lone CR ends a line too; an empty line, a client's command and other kinds are
        // skipped.
        if (line.size() < 2 || !line[1].isSpace() || (line[0] != u'R' && line[0] != u'E'))
            continue;
        const QStringList fields = FieldsOf(line, number);
        if (line[0] == u'R') {
            NeedFields(fields, 4, number);
            const int vnum = NumberOf(fields, 0, number, QT_TRANSLATE_NOOP("World", "room number"));
            const int flags = NumberOf(fields, 1, number, QT_TRANSLATE_NOOP("World", "room flags"));
            builder.AddRoom(vnum, fields[3], fields.value(6), (flags & VoidRoomFlag) != 0, number);
        } else {
            NeedFields(fields, 4, number);
            const int to = NumberOf(fields, 0, number, QT_TRANSLATE_NOOP("World", "room number"));
            const int dir = NumberOf(fields, 3, number, QT_TRANSLATE_NOOP("World", "direction"));
            const int flags = NumberOf(fields, 4, number, QT_TRANSLATE_NOOP("World", "exit flags"));
            builder.AddExit(to, uint8_t(dir & 63), uint8_t(flags & 15), WeightOf(fields, 6),
                            fields[1], fields[2], number);
        }
    }
    return builder.Finish(number);
}
