// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/Route.h"

#include <QStringList>
#include <cstdint>
#include <string_view>

namespace {

// Up to four characters as one number, the first in the lowest bits, so that a word of a line is
// compared in one step rather than a character at a time.
constexpr uint64_t Key(std::string_view word) {
    uint64_t key = 0;
    for (size_t k = 0; k < word.size(); ++k)
        key |= uint64_t(uint8_t(word[k])) << (16 * k);
    return key;
}

// The `count` characters from `at`, at most four, as Key makes them; the compiler joins the reads
// of each case into one load.
uint64_t Load(const char16_t* c, qsizetype count) {
    switch (count) {
    case 4:
        return uint64_t(c[0]) | uint64_t(c[1]) << 16 | uint64_t(c[2]) << 32 | uint64_t(c[3]) << 48;
    case 3:
        return uint64_t(c[0]) | uint64_t(c[1]) << 16 | uint64_t(c[2]) << 32;
    case 2:
        return uint64_t(c[0]) | uint64_t(c[1]) << 16;
    case 1:
        return uint64_t(c[0]);
    }
    return 0;
}

bool Has(const char16_t* chars, qsizetype size, qsizetype at, std::string_view word) {
    return size - at >= qsizetype(word.size()) &&
           Load(chars + at, qsizetype(word.size())) == Key(word);
}

// A direction by itself, the whole of the rest: n s e w, ne nw se sw, up, down. Small enough to
// be returned in a register.
struct Way {
    signed char x, y, z;
    bool known;
};

Way DirectionOf(const char16_t* chars, qsizetype size, qsizetype at) {
    const qsizetype rest = size - at;
    if (rest > 4)
        return {};
    switch (Load(chars + at, rest)) {
    case Key("n"):
        return {0, 1, 0, true};
    case Key("s"):
        return {0, -1, 0, true};
    case Key("e"):
        return {1, 0, 0, true};
    case Key("w"):
        return {-1, 0, 0, true};
    case Key("ne"):
        return {1, 1, 0, true};
    case Key("nw"):
        return {-1, 1, 0, true};
    case Key("se"):
        return {1, -1, 0, true};
    case Key("sw"):
        return {-1, -1, 0, true};
    case Key("up"):
        return {0, 0, 1, true};
    case Key("down"):
        return {0, 0, -1, true};
    }
    return {};
}

QString Count(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// A step of the line, its line number left 0, or none: read by hand rather than looked up, since
// the route of a long script costs a few comparisons a line.
inline std::optional<Step> ReadStep(QStringView line) {
    const char16_t* c = line.utf16();
    const qsizetype size = line.size();
    if (size < 5)
        return std::nullopt;
    StepKind kind;
    qsizetype at;
    if (Has(c, size, 0, "move") && c[4] == u' ') {
        kind = StepKind::Move;
        at = 5;
    } else if (Has(c, size, 0, "put ")) {
        kind = StepKind::Put;
        at = 4;
    } else {
        return std::nullopt;
    }
    if (Has(c, size, at, "snea") && Has(c, size, at + 4, "k ")) {
        at += 6;
        if (kind == StepKind::Move)
            kind = StepKind::Sneak;
    } else if (Has(c, size, at, "go ")) {
        at += 3;
        if (!Has(c, size, at, "up") && !Has(c, size, at, "down"))
            return std::nullopt;
    }
    const Way way = DirectionOf(c, size, at);
    if (!way.known)
        return std::nullopt;
    return Step{0, kind, way.x, way.y, way.z};
}

} // namespace

std::optional<LineStep> StepOfLine(QStringView line) {
    const std::optional<Step> step = ReadStep(line);
    if (!step)
        return std::nullopt;
    return LineStep{step->kind, step->By()};
}

Route ReadRoute(const ScriptText& script) {
    Route route;
    route.steps.reserve(size_t(script.Count()));
    int line = 0;
    Room end;
    script.ForEachRun([&](QStringView text) {
        ++line;
        if (const std::optional<Step> step = ReadStep(text)) {
            end = end + step->By();
            // Made in place: a step built aside and copied costs a stall on every line.
            route.steps.emplace_back(line, step->kind, step->x, step->y, step->z);
        } else if (!text.isEmpty()) {
            route.otherLines.push_back(line);
        }
    });
    route.end = end;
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
