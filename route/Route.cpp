// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/Route.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string_view>
#include <thread>
#include <type_traits>

namespace {

// Up to four characters as one number, the first in the lowest bits, so that a word of a line is
// compared in one step rather than a character at a time. The same for UTF-16 and for UTF-8, as
// every word of a step is ASCII.
template <typename Char> constexpr uint64_t Key(std::string_view word) {
    uint64_t key = 0;
    for (size_t k = 0; k < word.size(); ++k)
        key |= uint64_t(uint8_t(word[k])) << (8 * sizeof(Char) * k);
    return key;
}

// The `count` characters from `c`, at most four, as Key makes them; the compiler joins the reads
// of each case into one load.
template <typename Char> uint64_t Load(const Char* c, qsizetype count) {
    constexpr int bits = 8 * sizeof(Char);
    const auto at = [c](int k) { return uint64_t(std::make_unsigned_t<Char>(c[k])); };
    switch (count) {
    case 4:
        return at(0) | at(1) << bits | at(2) << 2 * bits | at(3) << 3 * bits;
    case 3:
        return at(0) | at(1) << bits | at(2) << 2 * bits;
    case 2:
        return at(0) | at(1) << bits;
    case 1:
        return at(0);
    }
    return 0;
}

template <typename Char>
bool Has(const Char* chars, qsizetype size, qsizetype at, std::string_view word) {
    return size - at >= qsizetype(word.size()) &&
           Load(chars + at, qsizetype(word.size())) == Key<Char>(word);
}

// A direction by itself, the whole of the rest: n s e w, ne nw se sw, up, down. Small enough to
// be returned in a register.
struct Way {
    signed char x, y, z;
    bool known;
};

template <typename Char>
[[gnu::always_inline]] inline Way DirectionOf(const Char* chars, qsizetype size, qsizetype at) {
    const qsizetype rest = size - at;
    if (rest > 4)
        return {};
    switch (Load(chars + at, rest)) {
    case Key<Char>("n"):
        return {0, 1, 0, true};
    case Key<Char>("s"):
        return {0, -1, 0, true};
    case Key<Char>("e"):
        return {1, 0, 0, true};
    case Key<Char>("w"):
        return {-1, 0, 0, true};
    case Key<Char>("ne"):
        return {1, 1, 0, true};
    case Key<Char>("nw"):
        return {-1, 1, 0, true};
    case Key<Char>("se"):
        return {1, -1, 0, true};
    case Key<Char>("sw"):
        return {-1, -1, 0, true};
    case Key<Char>("up"):
        return {0, 0, 1, true};
    case Key<Char>("down"):
        return {0, 0, -1, true};
    }
    return {};
}

// A step of the line, its line number left 0, or none: read by hand rather than looked up, since
// the route of a long script costs a few comparisons a line. Inlined, so that the step stays in
// registers rather than being returned through memory.
template <typename Char>
[[gnu::always_inline]] inline std::optional<Step> ReadStep(const Char* c, qsizetype size) {
    if (size < 5)
        return std::nullopt;
    StepKind kind;
    qsizetype at;
    if (Has(c, size, 0, "move") && c[4] == ' ') {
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

// Gathers the route line by line; `Text` is the view type of a line.
template <typename Text> class RouteReader {
public:
    // Room for `room` steps; the lines are numbered on from `before`.
    explicit RouteReader(size_t room, int before = 0) : line_(before) {
        route_.steps.reserve(room);
    }

    void Take(Text text) {
        ++line_;
        if (const std::optional<Step> step = ReadStep(text.data(), qsizetype(text.size()))) {
            end_ = end_ + step->By();
            // Made in place: a step built aside and copied costs a stall on every line.
            Step& made = route_.steps.emplace_back();
            made.line = line_;
            made.kind = step->kind;
            made.x = step->x;
            made.y = step->y;
            made.z = step->z;
            if (step->kind == StepKind::Put)
                lastPut_ = text;
        } else if (!text.empty()) {
            route_.otherLines.push_back(line_);
        }
    }

    // The route of `lines` lines, an empty last one left out.
    Route Finish(int lines, QString (*toString)(Text)) {
        route_.end = end_;
        route_.lines = lines;
        route_.lastPutText = toString(lastPut_);
        return std::move(route_);
    }

private:
    Route route_;
    int line_;
    Room end_;
    Text lastPut_;
};

// The route of `count` runs from run `first`, with room for `room` steps.
Route ReadRuns(const ScriptText& script, int first, int count, size_t room) {
    RouteReader<std::u16string_view> reader(room, first);
    script.ForEachRun(first, count, [&reader](QStringView text) {
        reader.Take(std::u16string_view(text.utf16(), size_t(text.size())));
    });
    return reader.Finish(script.Count(), [](std::u16string_view text) {
        return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    });
}

// From this many lines on, a script's two halves are read at once.
constexpr int HalvedFrom = 100'000;

} // namespace

std::optional<LineStep> StepOfLine(QStringView line) {
    const std::optional<Step> step = ReadStep(line.utf16(), line.size());
    if (!step)
        return std::nullopt;
    return LineStep{step->kind, step->By()};
}

std::optional<LineStep> StepOfUtf8Line(std::string_view line) {
    const std::optional<Step> step = ReadStep(line.data(), qsizetype(line.size()));
    if (!step)
        return std::nullopt;
    return LineStep{step->kind, step->By()};
}

Route ReadRoute(const ScriptText& script) {
    const int runs = script.RunCount();
    if (runs < HalvedFrom || std::thread::hardware_concurrency() < 2)
        return ReadRuns(script, 0, runs, size_t(runs));
    // Reading a long script is bound by memory more than by work: the second half is read on a
    // thread of its own meanwhile, and joined to the first.
    const int half = runs / 2;
    Route later;
    std::exception_ptr failed;
    std::thread second([&] {
        try {
            later = ReadRuns(script, half, runs - half, size_t(runs - half));
        } catch (...) {
            failed = std::current_exception();
        }
    });
    Route route;
    try {
        route = ReadRuns(script, 0, half, size_t(runs));
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
    if (failed)
        std::rethrow_exception(failed);
    route.steps.insert(route.steps.end(), later.steps.begin(), later.steps.end());
    route.otherLines.insert(route.otherLines.end(), later.otherLines.begin(),
                            later.otherLines.end());
    route.end = route.end + later.end;
    if (!later.lastPutText.isEmpty())
        route.lastPutText = later.lastPutText;
    return route;
}

Route ReadRouteOfText(std::string_view utf8) {
    RouteReader<std::string_view> reader(size_t(std::count(utf8.begin(), utf8.end(), '\n') + 1));
    size_t start = 0;
    int lines = 0;
    // Scintilla's line breaks: CR LF, CR or LF.
    for (size_t at = 0; at <= utf8.size(); ++at) {
        if (at < utf8.size() && utf8[at] != '\n' && utf8[at] != '\r')
            continue;
        if (at > start || at < utf8.size())
            ++lines;
        reader.Take(utf8.substr(start, at - start));
        if (at + 1 < utf8.size() && utf8[at] == '\r' && utf8[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    return reader.Finish(lines, [](std::string_view text) {
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    });
}

WayBack ReadWayBack(const Route& out) {
    // Reverse Script turns every move and sneak step round, since they are the lines of its
    // table, and keeps every put: walked back from the end, the moves undo themselves and each
    // put is walked a second time. The last put of the way out is the first of the way back,
    // walked from the room that put led to.
    WayBack back;
    Room at;
    for (const Step& step : out.steps) {
        at = at + step.By();
        if (step.kind != StepKind::Put)
            continue;
        back.end = back.end + step.By() + step.By();
        back.astrayLine = step.line;
        back.astrayFrom = at;
    }
    if (back.astrayLine > 0)
        back.astrayText = out.lastPutText;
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
    //: Where the walk ends, after "Walk ends".
    return parts.isEmpty() ? QCoreApplication::translate("Route", "at the start")
                           : parts.join(QStringLiteral(", "));
}

namespace {

// The direction stays a script's own word (n, e, up ...) in every language.
QString Rooms(int n, const char* direction) {
    if (n == 1)
        //: %1 is 1; %2 is a script's direction (n, s, e or w), which stays as it is.
        return QCoreApplication::translate("Route", "%1 room %2")
            .arg(n)
            .arg(QLatin1String(direction));
    //: %1 is more than 1; %2 is a script's direction (n, s, e or w), which stays as it is.
    return QCoreApplication::translate("Route", "%1 rooms %2").arg(n).arg(QLatin1String(direction));
}

QString Floors(int n, const char* direction) {
    if (n == 1)
        //: %1 is 1; %2 is a script's direction (up or down), which stays as it is.
        return QCoreApplication::translate("Route", "%1 floor %2")
            .arg(n)
            .arg(QLatin1String(direction));
    //: %1 is more than 1; %2 is a script's direction (up or down), which stays as it is.
    return QCoreApplication::translate("Route", "%1 floors %2")
        .arg(n)
        .arg(QLatin1String(direction));
}

} // namespace

QStringList WhereItEnds(const Room& end, const WayBack& back, int linesBefore) {
    //: %1 is "at the start" or steps in a script's own words, such as "2 n, 1 e, 1 up".
    return {QCoreApplication::translate("Route", "Walk ends %1").arg(EndText(end)),
            WayBackText(back, linesBefore)};
}

QString WayBackText(const WayBack& back, int linesBefore) {
    if (back.AtTheStart())
        return QCoreApplication::translate("Route", "Way back ends at the start");
    QStringList parts;
    const Room& end = back.end;
    if (end.y != 0)
        parts << Rooms(std::abs(end.y), end.y > 0 ? "n" : "s");
    if (end.x != 0)
        parts << Rooms(std::abs(end.x), end.x > 0 ? "e" : "w");
    if (end.z != 0)
        parts << Floors(std::abs(end.z), end.z > 0 ? "up" : "down");
    //: %1 lists how far the way back ends from the start, such as "2 rooms n, 1 floor up".
    QString text = QCoreApplication::translate("Route", "Way back ends %1 of the start")
                       .arg(parts.join(u", "));
    if (back.astrayLine > 0)
        //: Follows "Way back ends ... of the start"; %1 is a line number, %2 that line's text.
        text += QCoreApplication::translate("Route", ": line %1 '%2' was kept")
                    .arg(back.astrayLine + linesBefore)
                    .arg(back.astrayText);
    return text;
}
