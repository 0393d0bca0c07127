// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Speedwalk.h"

#include "document/CommandLookup.h"
#include "document/Grammar.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

namespace {

// The ten ways a speedwalk walks, each with the script line it is.
struct Way {
    char letter; // its letter where a notation has one for it, or 0
    const char* word;
    const char* longWord;
    const char* line;
    char axmud; // Axmud's letter
};
constexpr Way Ways[] = {
    {'n', "n", "north", "move n", 'n'},     {'s', "s", "south", "move s", 's'},
    {'e', "e", "east", "move e", 'e'},      {'w', "w", "west", "move w", 'w'},
    {0, "ne", "northeast", "move ne", 'y'}, {0, "nw", "northwest", "move nw", 't'},
    {0, "se", "southeast", "move se", 'h'}, {0, "sw", "southwest", "move sw", 'g'},
    {'u', "u", "up", "move up", 'u'},       {'d', "d", "down", "move down", 'd'},
};
constexpr int WayCount = int(std::size(Ways));

constexpr int WayOfLine(std::string_view line) {
    for (int way = 0; way < WayCount; ++way)
        if (line == Ways[way].line)
            return way;
    return -1;
}
// The way that leads back, from the grammar's own table.
constexpr int BackOf(int way) { return WayOfLine(Commands[RowOfLine(Ways[way].line)].back); }
constexpr bool WaysHold() {
    for (int way = 0; way < WayCount; ++way)
        if (RowOfLine(Ways[way].line) < 0 || BackOf(way) < 0 || BackOf(BackOf(way)) != way)
            return false;
    return true;
}
static_assert(WaysHold());

int WayOfLine(const QString& line) {
    const int row = RowOfCommand(reinterpret_cast<const char16_t*>(line.utf16()), line.size());
    return row < 0 ? -1 : WayOfLine(Commands[row].line);
}

// The way a command word is ("ne", "North"), or -1.
int WayOfWord(QStringView word) {
    for (int way = 0; way < WayCount; ++way)
        if (word.compare(QLatin1String(Ways[way].word), Qt::CaseInsensitive) == 0 ||
            word.compare(QLatin1String(Ways[way].longWord), Qt::CaseInsensitive) == 0)
            return way;
    return -1;
}

QString LineOf(int way) { return QLatin1String(Ways[way].line); }
QString LongWord(int way) { return QLatin1String(Ways[way].longWord); }

// A door's action, the letter before a way's and the verb it stands for.
struct DoorAction {
    char letter;
    const char* verb;
};
constexpr DoorAction MushclientDoors[] = {
    {'c', "close"}, {'o', "open"}, {'l', "lock"}, {'k', "unlock"}};
constexpr DoorAction AxmudDoors[] = {{'O', "open"}, {'C', "close"}};
std::span<const DoorAction> DoorsOf(Doors doors) {
    switch (doors) {
    case Doors::None:
        break;
    case Doors::Mushclient:
        return MushclientDoors;
    case Doors::Axmud:
        return AxmudDoors;
    }
    return {};
}

QString DoorLine(Doors doors, const char* verb, int way) {
    const QString line = QLatin1String(verb) + QLatin1Char(' ') + LongWord(way);
    return doors == Doors::Axmud ? line + QLatin1String(" door") : line;
}

bool IsBreak(QChar c) { return c == u'\r' || c == u'\n'; }

class Reader {
public:
    Reader(const SpeedwalkNotation& notation, const QString& text)
        : notation_(notation), text_(text) {}

    SpeedwalkLines Read() {
        if (notation_.list)
            ReadList();
        else
            ReadSteps();
        if (read_.lines.isEmpty())
            Fail(0, QCoreApplication::translate("Speedwalk", "It holds no step"));
        return std::move(read_);
    }

private:
    [[noreturn]] void Fail(qsizetype at, const QString& reason) const {
        throw Failure(
            //: %1 is the column where the speedwalk goes wrong, counted from 1; the reason follows.
            QCoreApplication::translate("Speedwalk", "The speedwalk cannot be read at column %1")
                .arg(at + 1),
            reason);
    }

    QChar At(qsizetype at) const { return at < text_.size() ? text_[at] : QChar(); }
    QChar Folded(qsizetype at) const { return notation_.anyCase ? At(at).toLower() : At(at); }

    void Add(const QString& line, int count, qsizetype at) {
        if (read_.lines.size() + count > MostSpeedwalkSteps)
            Fail(at, QCoreApplication::translate("Speedwalk", "It walks more than %1 steps")
                         .arg(MostSpeedwalkSteps));
        for (int k = 0; k < count; ++k)
            read_.lines << line;
    }
    void AddPair(const QString& forward, const QString& back) {
        const WayBackPair pair{forward, back};
        if (std::find(read_.pairs.begin(), read_.pairs.end(), pair) == read_.pairs.end())
            read_.pairs.push_back(pair);
    }

    // A command of the user's own: a way when it names one, else the line as it stands.
    void AddCommand(QStringView inside, int count, qsizetype at) {
        QStringView forward = inside;
        QStringView back;
        const qsizetype slash =
            notation_.brackets == Brackets::RoundWithBack ? inside.indexOf(u'/') : -1;
        if (slash >= 0) {
            forward = inside.left(slash);
            back = inside.mid(slash + 1);
        }
        if (forward.isEmpty())
            Fail(at, QCoreApplication::translate("Speedwalk", "The brackets hold no command"));
        const int way = WayOfWord(forward);
        if (way >= 0 && (back.isEmpty() || WayOfWord(back) == BackOf(way))) {
            Add(LineOf(way), count, at);
            return;
        }
        Add(forward.toString(), count, at);
        if (!back.isEmpty())
            AddPair(forward.toString(), back.toString());
    }

    // Commands between ';' or line breaks; empty ones may only end the list.
    void ReadList() {
        qsizetype start = 0;
        qsizetype empty = -1;
        while (start <= text_.size()) {
            qsizetype end = start;
            while (end < text_.size() && !IsBreak(At(end)) && At(end) != u';')
                ++end;
            const QString command = text_.mid(start, end - start).trimmed();
            if (command.isEmpty()) {
                if (empty < 0)
                    empty = start;
            } else {
                if (empty >= 0)
                    Fail(empty, QCoreApplication::translate("Speedwalk",
                                                            "An empty command stands before \"%1\"")
                                    .arg(command));
                const int way = WayOfWord(command);
                Add(way >= 0 ? LineOf(way) : command, 1, start);
            }
            start = end + 1;
        }
    }

    // The count at `at`, 1 when there is none; `at` is moved past it.
    int ReadCount(qsizetype& at, bool& counted) const {
        const qsizetype start = at;
        qint64 count = 0;
        while (At(at).isDigit() && At(at).unicode() < 128) {
            count = std::min<qint64>(count * 10 + (At(at).unicode() - '0'), 1000000000);
            ++at;
        }
        counted = at > start;
        if (!counted)
            return 1;
        if (count < 1 || count > notation_.mostCount)
            //: A count before a step of a speedwalk, such as the 4 of "4n"; %1 is the largest.
            Fail(start, QCoreApplication::translate("Speedwalk", "A count goes from 1 to %1")
                            .arg(notation_.mostCount));
        if (at >= text_.size() || At(at).isSpace() || At(at) == QLatin1Char(notation_.separator))
            Fail(start, QCoreApplication::translate("Speedwalk", "A count needs a step after it"));
        return int(count);
    }

    // The way whose letter stands at `at` in this notation, or -1.
    int LetterWay(qsizetype at) const {
        const QChar c = Folded(at);
        for (int way = 0; way < WayCount; ++way) {
            const char letter =
                notation_.diagonals == Diagonals::Letters ? Ways[way].axmud : Ways[way].letter;
            if (letter != 0 && c == QLatin1Char(letter))
                return way;
        }
        return -1;
    }
    int DiagonalAt(qsizetype at) const {
        const QString two = QString(Folded(at)) + Folded(at + 1);
        for (int way = 0; way < WayCount; ++way)
            if (Ways[way].letter == 0 && two == QLatin1String(Ways[way].word))
                return way;
        return -1;
    }

    // A door's action and its way at `at`; false when no action letter stands there.
    bool ReadDoor(qsizetype& at, int count) {
        const std::span<const DoorAction> doors = DoorsOf(notation_.doors);
        const auto action = std::find_if(doors.begin(), doors.end(), [this, at](const auto& door) {
            return Folded(at) == QLatin1Char(door.letter);
        });
        if (action == doors.end())
            return false;
        const int way = LetterWay(at + 1);
        if (way < 0)
            Fail(at, QCoreApplication::translate("Speedwalk", "\"%1\" needs a direction after it")
                         .arg(At(at)));
        const QString line = DoorLine(notation_.doors, action->verb, way);
        Add(line, count, at);
        AddPair(line, DoorLine(notation_.doors, action->verb, BackOf(way)));
        at += 2;
        return true;
    }

    bool ReadBrackets(qsizetype& at, int count) {
        const bool round =
            notation_.brackets == Brackets::Round || notation_.brackets == Brackets::RoundWithBack;
        const QChar open = round ? u'(' : u'{';
        if (notation_.brackets == Brackets::None || At(at) != open)
            return false;
        const qsizetype close = text_.indexOf(round ? u')' : u'}', at + 1);
        if (close < 0)
            Fail(at, QCoreApplication::translate("Speedwalk", "\"%1\" is never closed").arg(open));
        const QStringView inside = QStringView(text_).mid(at + 1, close - at - 1);
        if (std::any_of(inside.begin(), inside.end(), IsBreak))
            Fail(at, QCoreApplication::translate("Speedwalk",
                                                 "A command in brackets holds a line break"));
        AddCommand(inside, count, at);
        at = close + 1;
        return true;
    }

    bool ReadInOut(qsizetype& at, int count) {
        if (!notation_.inOut)
            return false;
        for (const char* word : {"in", "out"}) {
            const QString step = QLatin1String(word);
            if (QStringView(text_).mid(at, step.size()) == step) {
                Add(step, count, at);
                AddPair(step,
                        step == QLatin1String("in") ? QStringLiteral("out") : QStringLiteral("in"));
                at += step.size();
                return true;
            }
        }
        return false;
    }

    void ReadStep(qsizetype& at) {
        const qsizetype start = at;
        bool counted = false;
        const int count = ReadCount(at, counted);
        if (ReadBrackets(at, count) || ReadDoor(at, count) || ReadInOut(at, count))
            return;
        const bool diagonal = notation_.diagonals == Diagonals::Longest ||
                              (notation_.diagonals == Diagonals::AfterCount && counted);
        int way = diagonal ? DiagonalAt(at) : -1;
        if (way >= 0) {
            Add(LineOf(way), count, start);
            at += 2;
            return;
        }
        way = LetterWay(at);
        if (way >= 0)
            Add(LineOf(way), count, start);
        else if (notation_.lookLetter != 0 && Folded(at) == QLatin1Char(notation_.lookLetter))
            Add(QStringLiteral("look"), count, start);
        else
            //: %1 is a character of the speedwalk.
            Fail(at, QCoreApplication::translate("Speedwalk", "\"%1\" is no step of this notation")
                         .arg(At(at)));
        ++at;
    }

    void ReadSteps() {
        qsizetype at = 0;
        while (At(at).isSpace())
            ++at;
        if (notation_.sigil != 0 && At(at) == QLatin1Char(notation_.sigil))
            ++at;
        else if (notation_.sigilNeeded)
            Fail(at, QCoreApplication::translate("Speedwalk", "The speedwalk starts with \"%1\"")
                         .arg(QLatin1Char(notation_.sigil)));
        bool afterSeparator = false;
        while (at < text_.size()) {
            const QChar c = At(at);
            if (c.isSpace()) {
                ++at;
            } else if (notation_.separator != 0 && c == QLatin1Char(notation_.separator)) {
                if (afterSeparator || read_.lines.isEmpty())
                    Fail(at, QCoreApplication::translate("Speedwalk",
                                                         "An empty step stands before \"%1\"")
                                 .arg(c));
                afterSeparator = true;
                ++at;
            } else if (notation_.comments && c == u'{') {
                const qsizetype close = text_.indexOf(u'}', at + 1);
                if (close < 0)
                    Fail(at,
                         QCoreApplication::translate("Speedwalk", "\"%1\" is never closed").arg(c));
                at = close + 1;
            } else {
                ReadStep(at);
                afterSeparator = false;
            }
        }
        if (afterSeparator)
            Fail(text_.size(),
                 QCoreApplication::translate("Speedwalk", "An empty step stands at the end"));
    }

    const SpeedwalkNotation& notation_;
    const QString& text_;
    SpeedwalkLines read_;
};

// What a dialect writes for one line, or nothing when it cannot hold it.
class Writer {
public:
    Writer(const SpeedwalkNotation& notation, const std::vector<WayBackPair>& pairs)
        : notation_(notation), pairs_(pairs) {}

    std::optional<QString> StepOf(const QString& line) const {
        const int way = WayOfLine(line);
        if (way >= 0)
            return WayStep(way);
        if (notation_.lookLetter != 0 && line == QLatin1String("look"))
            return Letter(notation_.lookLetter);
        if (const std::optional<QString> door = DoorStep(line))
            return door;
        if (notation_.inOut && (line == QLatin1String("in") || line == QLatin1String("out")))
            return line;
        return CommandStep(line);
    }

    // Whether `next`, written after `before` with no count, would be read as one step with it.
    bool Joins(const QString& before, const QString& next) const {
        if (notation_.diagonals != Diagonals::Longest || notation_.separator != 0)
            return false;
        return (before.endsWith(u'n') || before.endsWith(u's')) &&
               (next.startsWith(u'e') || next.startsWith(u'w'));
    }

private:
    QString Letter(char letter) const {
        const QChar c = QLatin1Char(letter);
        return notation_.upperCase ? QString(c.toUpper()) : QString(c);
    }

    std::optional<QString> WayStep(int way) const {
        if (notation_.list)
            return QLatin1String(Ways[way].word);
        if (notation_.diagonals == Diagonals::Letters)
            return Letter(Ways[way].axmud);
        if (Ways[way].letter != 0)
            return Letter(Ways[way].letter);
        switch (notation_.diagonals) {
        case Diagonals::None:
            return std::nullopt;
        case Diagonals::Brackets:
            return notation_.brackets == Brackets::Braces
                       ? QStringLiteral("{%1}").arg(QLatin1String(Ways[way].word))
                       : QStringLiteral("(%1/%2)").arg(QLatin1String(Ways[way].word),
                                                       QLatin1String(Ways[BackOf(way)].word));
        default:
            return QLatin1String(Ways[way].word);
        }
    }

    std::optional<QString> DoorStep(const QString& line) const {
        for (const DoorAction& action : DoorsOf(notation_.doors))
            for (int way = 0; way < WayCount; ++way) {
                const char letter =
                    notation_.doors == Doors::Axmud ? Ways[way].axmud : Ways[way].letter;
                if (letter != 0 && line == DoorLine(notation_.doors, action.verb, way))
                    return Letter(action.letter) + Letter(letter);
            }
        return std::nullopt;
    }

    // The line's way back, from the pairs given, either way round.
    QString PairedBack(const QString& line) const {
        for (const WayBackPair& pair : pairs_) {
            if (pair.forward == line)
                return pair.back;
            if (pair.back == line)
                return pair.forward;
        }
        return QString();
    }

    bool Holds(const QString& text, const char* forbidden) const {
        // A control character (a line break) would end the line in the client.
        return !text.isEmpty() && std::none_of(text.begin(), text.end(), [forbidden](QChar c) {
            return (c.unicode() < 128 && c.unicode() != 0 &&
                    std::strchr(forbidden, char(c.unicode())) != nullptr) ||
                   c.category() == QChar::Other_Control;
        });
    }

    // A command of the user's own in the dialect's brackets. One that names a way ("ne",
    // "North") would read back as the way's move, so it is held only with a way back that is not
    // the way's own.
    std::optional<QString> CommandStep(const QString& line) const {
        const int way = WayOfWord(line);
        switch (notation_.brackets) {
        case Brackets::None:
            if (notation_.list && way < 0 && Holds(line, ";{}") && line.trimmed() == line)
                return line;
            return std::nullopt;
        case Brackets::Round:
            if (way < 0 && Holds(line, "()"))
                return QLatin1Char('(') + line + QLatin1Char(')');
            return std::nullopt;
        case Brackets::Braces:
            if (way < 0 && Holds(line, "{}"))
                return QLatin1Char('{') + line + QLatin1Char('}');
            return std::nullopt;
        case Brackets::RoundWithBack: {
            if (!Holds(line, "(){}/"))
                return std::nullopt;
            const QString back = PairedBack(line);
            if (Holds(back, "(){}/") && (way < 0 || WayOfWord(back) != BackOf(way)))
                return QStringLiteral("(%1/%2)").arg(line, back);
            if (way < 0)
                return QStringLiteral("(%1)").arg(line);
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    const SpeedwalkNotation& notation_;
    const std::vector<WayBackPair>& pairs_;
};

} // namespace

QString SpeedwalkFromBytes(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

SpeedwalkLines ReadSpeedwalk(SpeedwalkDialect dialect, const QString& speedwalk) {
    return Reader(NotationOf(dialect), speedwalk).Read();
}

WrittenSpeedwalk WriteSpeedwalk(SpeedwalkDialect dialect, const QStringList& lines,
                                const std::vector<WayBackPair>& pairs) {
    const SpeedwalkNotation& notation = NotationOf(dialect);
    const Writer writer(notation, pairs);
    WrittenSpeedwalk written;
    if (notation.sigilWritten)
        written.text += QLatin1Char(notation.sigil);
    QString before;
    const auto write = [&](const QString& step, int count) {
        if (!before.isEmpty() && notation.separator != 0)
            written.text += QLatin1Char(notation.separator);
        if (count > 1 || notation.countAlways || (!before.isEmpty() && writer.Joins(before, step)))
            written.text += QString::number(count);
        written.text += step;
        before = step;
    };
    QString run;
    int count = 0;
    for (int k = 0; k < int(lines.size()); ++k) {
        const std::optional<QString> step = writer.StepOf(lines[k]);
        if (!step) {
            written.unheld.push_back(k);
            continue;
        }
        if (*step == run && count < notation.mostCount) {
            ++count;
            continue;
        }
        if (count > 0)
            write(run, count);
        run = *step;
        count = 1;
    }
    if (count > 0)
        write(run, count);
    // A sigil before no step would read as a walk of none.
    if (before.isEmpty())
        written.text.clear();
    return written;
}
