// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/Route.h"

#include "document/CommandLookup.h"
#include "document/LineWalk.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <string_view>
#include <thread>

namespace {

// A step of the line, its line number left 0, or none: a command of the grammar, with "move" or
// with "put". Inlined, so that the step stays in registers rather than being returned through
// memory.
template <typename Char>
[[gnu::always_inline]] inline std::optional<Step> ReadStep(const Char* c, qsizetype size) {
    const CommandForm* command = FindCommand(c, size);
    if (!command)
        return std::nullopt;
    return Step{0, command->kind, command->x, command->y, command->z};
}

// The same, for a line asked about alone.
template <typename Char> std::optional<LineStep> LineStepOf(const Char* line, qsizetype size) {
    const CommandForm* command = FindCommand(line, size);
    if (!command)
        return std::nullopt;
    return LineStep{command->kind, Room{command->x, command->y, command->z}};
}

PairedAs PairedIn(const WayBackRules& rules, std::u16string_view text) {
    return rules.PairOf(QStringView(text.data(), qsizetype(text.size())));
}
PairedAs PairedIn(const WayBackRules& rules, std::string_view text) {
    return rules.PairOfUtf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

// A step of the line with the exit pairs: the grammar's first.
template <typename Text> std::optional<Step> ReadStepWith(const WayBackRules* rules, Text text) {
    if (std::optional<Step> step = ReadStep(text.data(), qsizetype(text.size())))
        return step;
    if (rules && !text.empty() && PairedIn(*rules, text) != PairedAs::None)
        return Step{0, PairStep, 0, 0, 0};
    return std::nullopt;
}

// Gathers the route line by line; `Text` is the view type of a line.
template <typename Text> class RouteReader {
public:
    // Room for `room` steps; the lines are numbered on from `before`; with the exit pairs, when
    // there are any.
    explicit RouteReader(size_t room, int before = 0, const WayBackRules* rules = nullptr)
        : line_(before), rules_(rules) {
        route_.steps.reserve(room);
    }

    void Take(Text text) {
        ++line_;
        if (const std::optional<Step> step = ReadStepWith(rules_, text)) {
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
    const WayBackRules* rules_;
    Room end_;
    Text lastPut_;
};

// The route of `count` runs from run `first`, with room for `room` steps.
Route ReadRuns(const ScriptText& script, int first, int count, size_t room,
               const WayBackRules* rules = nullptr) {
    RouteReader<std::u16string_view> reader(room, first, rules);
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
    return LineStepOf(line.utf16(), line.size());
}

std::optional<LineStep> StepOfUtf8Line(std::string_view line) {
    return LineStepOf(line.data(), qsizetype(line.size()));
}

std::optional<LineStep> StepOfLine(QStringView line, const WayBackRules& rules) {
    if (std::optional<LineStep> step = StepOfLine(line))
        return step;
    if (rules.PairOf(line) != PairedAs::None)
        return LineStep{PairStep, Room{}};
    return std::nullopt;
}

std::optional<LineStep> StepOfUtf8Line(std::string_view line, const WayBackRules& rules) {
    if (std::optional<LineStep> step = StepOfUtf8Line(line))
        return step;
    if (rules.PairOfUtf8(QByteArrayView(line.data(), qsizetype(line.size()))) != PairedAs::None)
        return LineStep{PairStep, Room{}};
    return std::nullopt;
}

Route ReadRoute(const ScriptText& script, const WayBackRules& rules) {
    if (rules.Empty())
        return ReadRoute(script);
    return ReadRuns(script, 0, script.RunCount(), size_t(script.RunCount()), &rules);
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

Route ReadRouteOfText(std::string_view utf8) { return ReadRouteOfText(utf8, WayBackRules::None()); }

Route ReadRouteOfText(std::string_view utf8, const WayBackRules& rules) {
    RouteReader<std::string_view> reader(size_t(std::count(utf8.begin(), utf8.end(), '\n') + 1), 0,
                                         rules.Empty() ? nullptr : &rules);
    int lines = 0;
    for (const TextLine line : WalkLines(utf8)) {
        // An empty last line, after the last break, is not counted.
        if (!line.Last() || line.Length() > 0)
            ++lines;
        reader.Take(utf8.substr(size_t(line.start), size_t(line.Length())));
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
