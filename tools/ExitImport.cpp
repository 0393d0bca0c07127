// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ExitImport.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

bool IsSpace(QChar c) { return c == u' ' || c == u'\t'; }

// The arguments after a client's command: words, or held in braces (which nest) or quotes.
// None when a brace or a quote is left open.
std::optional<QStringList> Arguments(QStringView rest) {
    QStringList arguments;
    qsizetype at = 0;
    while (true) {
        while (at < rest.size() && IsSpace(rest[at]))
            ++at;
        if (at == rest.size())
            return arguments;
        if (rest[at] == u'{') {
            int depth = 0;
            const qsizetype from = at + 1;
            for (; at < rest.size(); ++at) {
                depth += rest[at] == u'{' ? 1 : rest[at] == u'}' ? -1 : 0;
                if (depth == 0)
                    break;
            }
            if (at == rest.size())
                return std::nullopt;
            arguments << rest.mid(from, at - from).toString();
            ++at;
        } else if (rest[at] == u'"') {
            const qsizetype end = rest.indexOf(u'"', at + 1);
            if (end < 0)
                return std::nullopt;
            arguments << rest.mid(at + 1, end - at - 1).toString();
            at = end + 1;
        } else {
            const qsizetype from = at;
            while (at < rest.size() && !IsSpace(rest[at]))
                ++at;
            arguments << rest.mid(from, at - from).toString();
        }
    }
}

// The rest of the line after a command word, which ends where a space or a brace begins; none
// when the line is no such command.
std::optional<QStringView> AfterCommand(QStringView line, QStringView command) {
    if (!line.startsWith(command, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView rest = line.mid(command.size());
    if (!rest.isEmpty() && !IsSpace(rest.front()) && rest.front() != u'{' && rest.front() != u'"')
        return std::nullopt;
    return rest;
}

ImportedRow Unreadable(const QString& text, int line) {
    return {{text, {}}, line, ImportVerdict::Unreadable, {}};
}

// A TinTin++ line: "#pathdir {a} {b} {n}" or "#path ins {f} {b}".
std::optional<ImportedRow> TinTinRow(QStringView line, int number) {
    if (const std::optional<QStringView> rest = AfterCommand(line, u"#pathdir")) {
        const std::optional<QStringList> arguments = Arguments(*rest);
        if (!arguments || arguments->size() < 2 || arguments->at(0).isEmpty() ||
            arguments->at(1).isEmpty())
            return Unreadable(line.toString(), number);
        return ImportedRow{{arguments->at(0), arguments->at(1)}, number};
    }
    if (const std::optional<QStringView> rest = AfterCommand(line, u"#path")) {
        const std::optional<QStringList> arguments = Arguments(*rest);
        if (!arguments || arguments->isEmpty())
            return std::nullopt;
        const QString& verb = arguments->front();
        if (verb.compare(u"ins", Qt::CaseInsensitive) != 0 &&
            verb.compare(u"insert", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        if (arguments->size() < 2 || arguments->at(1).isEmpty())
            return Unreadable(line.toString(), number);
        return ImportedRow{{arguments->at(1), arguments->value(2)}, number};
    }
    return std::nullopt;
}

// A zMUD or CMUD direction: its letter, its way back's letter (none for a one-way), its command.
struct Direction {
    QChar letter;
    std::optional<QChar> back;
    QString command;
    int line;
};

std::optional<Direction> ZmudDirection(QStringView line, int number, bool& unreadable) {
    const std::optional<QStringView> rest = AfterCommand(line, u"#dir");
    if (!rest)
        return std::nullopt;
    const std::optional<QStringList> arguments = Arguments(*rest);
    unreadable = !arguments || arguments->size() < 2 || arguments->at(0).isEmpty() ||
                 arguments->at(0).size() > 2 || arguments->at(1).split(u'|').front().isEmpty();
    if (unreadable)
        return std::nullopt;
    const QString& letters = arguments->at(0);
    Direction direction{letters[0], std::nullopt, arguments->at(1).split(u'|').front(), number};
    if (letters.size() == 2)
        direction.back = letters[1];
    return direction;
}

// The rows of the pairs the zMUD directions make, each with its way back's command.
std::vector<ImportedRow> ZmudRows(const std::vector<Direction>& directions) {
    QHash<QChar, QString> commands;
    for (const Direction& direction : directions)
        if (!commands.contains(direction.letter))
            commands.insert(direction.letter, direction.command);
    std::vector<ImportedRow> rows;
    for (const Direction& direction : directions) {
        if (!direction.back) {
            rows.push_back({{direction.command, {}}, direction.line});
        } else if (const auto back = commands.constFind(*direction.back); back != commands.cend()) {
            rows.push_back({{direction.command, *back}, direction.line});
        } else {
            rows.push_back({{direction.command, {}},
                            direction.line,
                            ImportVerdict::Unmatched,
                            QString(*direction.back)});
        }
    }
    return rows;
}

// A reader of a Mudlet mapper's table of custom exits, in Lua's own notation.
class LuaTable {
public:
    explicit LuaTable(QStringView text) : text_(text) {}

    // Every table named custom_exits: each row's first two strings, the exit and its way back.
    std::vector<ImportedRow> Rows() {
        std::vector<ImportedRow> rows;
        for (qsizetype found = text_.indexOf(u"custom_exits"); found >= 0;
             found = text_.indexOf(u"custom_exits", at_)) {
            at_ = found + 12;
            Skip();
            if (!Take(u'='))
                continue;
            Skip();
            if (!Take(u'{'))
                continue;
            while (true) {
                Skip();
                if (Take(u'}') || at_ >= text_.size())
                    break;
                const int line = LineAt(at_);
                const std::optional<QStringList> values = Entry();
                if (!values) {
                    rows.push_back(Unreadable(text_.mid(found, 12).toString(), line));
                    break;
                }
                if (values->isEmpty() || values->front().isEmpty())
                    rows.push_back(Unreadable(values->value(0), line));
                else
                    rows.push_back({{values->at(0), values->value(1)}, line});
                Skip();
                if (!Take(u',') && !Take(u';')) {
                    Skip();
                    if (!Take(u'}'))
                        rows.push_back(Unreadable(QString(), LineAt(at_)));
                    break;
                }
            }
        }
        return rows;
    }

private:
    void Skip() {
        while (at_ < text_.size()) {
            if (text_[at_].isSpace()) {
                ++at_;
            } else if (text_.mid(at_).startsWith(u"--")) {
                const qsizetype end = text_.indexOf(u'\n', at_);
                at_ = end < 0 ? text_.size() : end;
            } else {
                return;
            }
        }
    }
    bool Take(QChar c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Counted on from the last position asked, as they are asked in order.
    int LineAt(qsizetype position) {
        if (position < counted_) {
            counted_ = 0;
            line_ = 1;
        }
        for (; counted_ < position; ++counted_)
            line_ += text_[counted_] == u'\n' ? 1 : 0;
        return line_;
    }

    std::optional<QString> String() {
        if (at_ >= text_.size() || (text_[at_] != u'"' && text_[at_] != u'\''))
            return std::nullopt;
        const QChar quote = text_[at_];
        QString made;
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] == quote) {
                ++at_;
                return made;
            }
            if (text_[at_] == u'\n')
                return std::nullopt;
            if (text_[at_] == u'\\' && at_ + 1 < text_.size())
                ++at_;
            made += text_[at_];
        }
        return std::nullopt;
    }
    // A name, a number or a word of Lua: letters, digits, '_', '.', '-'.
    bool Word() {
        const qsizetype from = at_;
        while (at_ < text_.size() && (text_[at_].isLetterOrNumber() || text_[at_] == u'_' ||
                                      text_[at_] == u'.' || text_[at_] == u'-'))
            ++at_;
        return at_ > from;
    }
    // `key = {values}`, the key a name or ["name"]: the values' strings, in their order.
    std::optional<QStringList> Entry() {
        if (Take(u'[')) {
            Skip();
            if (!String())
                return std::nullopt;
            Skip();
            if (!Take(u']'))
                return std::nullopt;
        } else if (!Word()) {
            return std::nullopt;
        }
        Skip();
        if (!Take(u'='))
            return std::nullopt;
        Skip();
        if (!Take(u'{'))
            return std::nullopt;
        QStringList values;
        while (true) {
            Skip();
            if (Take(u'}'))
                return values;
            if (const std::optional<QString> value = String())
                values << *value;
            else if (!Word())
                return std::nullopt;
            Skip();
            if (!Take(u',') && !Take(u';')) {
                Skip();
                return Take(u'}') ? std::optional(values) : std::nullopt;
            }
        }
    }

    QStringView text_;
    qsizetype at_ = 0;
    qsizetype counted_ = 0;
    int line_ = 1;
};

// Judges each row taken so far against the table and the rows before it.
void Judge(std::vector<ImportedRow>& rows, const std::vector<ExitPair>& table) {
    // Each line paired, with its way back (empty for a one-way).
    QHash<QString, QString> paired;
    const auto pair = [&paired](const ExitPair& exit) {
        paired.insert(exit.line, exit.back);
        if (exit.TwoWay())
            paired.insert(exit.back, exit.line);
    };
    for (const ExitPair& exit : table)
        if (!paired.contains(exit.line) && (!exit.TwoWay() || !paired.contains(exit.back)))
            pair(exit);
    for (ImportedRow& row : rows) {
        if (row.verdict != ImportVerdict::Taken)
            continue;
        const ExitPair& exit = row.pair;
        if (exit.line == exit.back) {
            row.verdict = ImportVerdict::Unreadable;
            continue;
        }
        for (const QString* side : {&exit.line, &exit.back}) {
            if (side->isEmpty() || !paired.contains(*side))
                continue;
            const QString& other = side == &exit.line ? exit.back : exit.line;
            const QString& held = paired.value(*side);
            row.verdict = held == other ? ImportVerdict::Duplicate : ImportVerdict::Clash;
            row.with = held;
            break;
        }
        if (row.verdict == ImportVerdict::Taken)
            pair(exit);
    }
}

} // namespace

std::vector<ImportedRow> ImportExitPairs(QStringView text, const std::vector<ExitPair>& table) {
    std::vector<ImportedRow> rows;
    std::vector<Direction> directions;
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.trimmed();
        if (std::optional<ImportedRow> row = TinTinRow(line, number)) {
            rows.push_back(*row);
            continue;
        }
        bool unreadable = false;
        if (std::optional<Direction> direction = ZmudDirection(line, number, unreadable))
            directions.push_back(*direction);
        else if (unreadable)
            rows.push_back(Unreadable(line.toString(), number));
    }
    for (ImportedRow& row : ZmudRows(directions))
        rows.push_back(std::move(row));
    for (ImportedRow& row : LuaTable(text).Rows())
        rows.push_back(std::move(row));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ImportedRow& a, const ImportedRow& b) { return a.line < b.line; });
    Judge(rows, table);
    return rows;
}

std::vector<ExitPair> TakenPairs(const std::vector<ImportedRow>& rows) {
    std::vector<ExitPair> pairs;
    for (const ImportedRow& row : rows)
        if (row.verdict == ImportVerdict::Taken)
            pairs.push_back(row.pair);
    return pairs;
}
