// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/Route.h"

#include <QStringList>

namespace {

// Whether the characters from `at` on begin with the ASCII `word`.
bool Has(const char16_t* chars, qsizetype size, qsizetype at, const char* word) {
    for (; *word; ++word, ++at)
        if (at >= size || chars[at] != char16_t(*word))
            return false;
    return true;
}

// A direction by itself, the whole of the rest: n s e w, ne nw se sw, up, down.
std::optional<Room> DirectionOf(const char16_t* c, qsizetype size, qsizetype at) {
    switch (size - at) {
    case 1:
        switch (c[at]) {
        case u'n':
            return Room{0, 1, 0};
        case u's':
            return Room{0, -1, 0};
        case u'e':
            return Room{1, 0, 0};
        case u'w':
            return Room{-1, 0, 0};
        }
        return std::nullopt;
    case 2: {
        const int x = c[at + 1] == u'e' ? 1 : c[at + 1] == u'w' ? -1 : 0;
        if (c[at] == u'u' && c[at + 1] == u'p')
            return Room{0, 0, 1};
        if (x == 0 || (c[at] != u'n' && c[at] != u's'))
            return std::nullopt;
        return Room{x, c[at] == u'n' ? 1 : -1, 0};
    }
    case 4:
        return Has(c, size, at, "down") ? std::optional(Room{0, 0, -1}) : std::nullopt;
    }
    return std::nullopt;
}

QString Count(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

std::optional<LineStep> StepOfLine(QStringView line) {
    // Read by hand rather than looked up: the route of a long script costs a few comparisons a
    // line.
    const char16_t* c = line.utf16();
    const qsizetype size = line.size();
    StepKind kind;
    qsizetype at;
    if (Has(c, size, 0, "move ")) {
        kind = StepKind::Move;
        at = 5;
    } else if (Has(c, size, 0, "put ")) {
        kind = StepKind::Put;
        at = 4;
    } else {
        return std::nullopt;
    }
    if (Has(c, size, at, "sneak ")) {
        at += 6;
        if (kind == StepKind::Move)
            kind = StepKind::Sneak;
    } else if (Has(c, size, at, "go ")) {
        at += 3;
        if (!Has(c, size, at, "up") && !Has(c, size, at, "down"))
            return std::nullopt;
    }
    const std::optional<Room> by = DirectionOf(c, size, at);
    if (!by)
        return std::nullopt;
    return LineStep{kind, *by};
}

Route ReadRoute(const ScriptText& script) {
    Route route;
    route.steps.reserve(size_t(script.Count()));
    int line = 0;
    const int lines = script.Count();
    for (auto run = script.begin(); line < lines; ++run) {
        ++line;
        const QStringView text = *run;
        if (const std::optional<LineStep> step = StepOfLine(text)) {
            route.end = route.end + step->by;
            route.steps.push_back({line, step->kind, static_cast<signed char>(step->by.x),
                                   static_cast<signed char>(step->by.y),
                                   static_cast<signed char>(step->by.z)});
        } else if (!text.isEmpty()) {
            route.otherLines.push_back(line);
        }
    }
    return route;
}

WayBack ReadWayBack(const ScriptText& script, const Route& out) {
    // Reverse Script turns every move and sneak step round, since they are the lines of its
    // table, and keeps every put: walked back from the end, the moves undo themselves and each
    // put is walked a second time. The last put of the way out is the first of the way back.
    WayBack back;
    for (const Step& step : out.steps) {
        if (step.kind != StepKind::Put)
            continue;
        back.end = back.end + step.By() + step.By();
        back.astrayLine = step.line;
    }
    if (back.AtTheStart()) {
        back.astrayLine = 0;
        return back;
    }
    back.astrayText = script.Line(back.astrayLine - 1);
    back.astrayLine = script.Count() - back.astrayLine + 1;
    return back;
}

QString EndText(const Room& end) {
    QStringList parts;
    if (end.y != 0)
        parts << QStringLiteral("%1 %2")
                     .arg(std::abs(end.y))
                     .arg(QLatin1String(end.y > 0 ? "n" : "s"));
    if (end.x != 0)
        parts << QStringLiteral("%1 %2")
                     .arg(std::abs(end.x))
                     .arg(QLatin1String(end.x > 0 ? "e" : "w"));
    if (end.z != 0)
        parts << QStringLiteral("%1 %2")
                     .arg(std::abs(end.z))
                     .arg(QLatin1String(end.z > 0 ? "up" : "down"));
    return parts.isEmpty() ? QStringLiteral("at the start") : parts.join(QStringLiteral(", "));
}

QString WayBackText(const WayBack& back) {
    if (back.AtTheStart())
        return QStringLiteral("Way back ends at the start");
    QStringList parts;
    const Room& end = back.end;
    if (end.y != 0)
        parts << Count(std::abs(end.y), "room", "rooms") + QLatin1String(end.y > 0 ? " n" : " s");
    if (end.x != 0)
        parts << Count(std::abs(end.x), "room", "rooms") + QLatin1String(end.x > 0 ? " e" : " w");
    if (end.z != 0)
        parts << Count(std::abs(end.z), "floor", "floors") +
                     QLatin1String(end.z > 0 ? " up" : " down");
    QString text = QStringLiteral("Way back ends %1 of the start").arg(parts.join(u", "));
    if (back.astrayLine > 0)
        text += QStringLiteral(": line %1 '%2' was kept").arg(back.astrayLine).arg(back.astrayText);
    return text;
}
