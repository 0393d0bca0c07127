// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiteralTools.h"

#include "document/Grammar.h"
#include "tools/LineTool.h"

#include <QHash>
#include <algorithm>

namespace {

void Frame(ScriptText& script, ProgressMeter& meter, int maximum,
           const std::function<void(ScriptText&, int)>& step) {
    meter.Reset();
    meter.Show();
    meter.SetMaximum(maximum);
    for (int i = 0; i < script.Count();) {
        step(script, i);
        ++i;
        meter.SetPosition(i);
    }
    meter.Close();
}

// Put(i, line without its first n characters), then Put(i, prefix + that) when prefix is given.
void Strip(ScriptText& s, int i, int n, const char* prefix = nullptr) {
    s.Put(i, WithoutFirstCharacters(s.Line(i), n).toString());
    if (prefix)
        s.Put(i, QString::fromLatin1(prefix) + s.Line(i));
}

bool First(const QString& l, char a) { return CharacterIs(l, 1, a); }

void Line(ScriptTool tool, ScriptText& script, ProgressMeter& meter) {
    const int n = script.Count();
    Frame(script, meter, tool == ScriptTool::DeleteDoubleSpacing ? n / 2 : n,
          [tool](ScriptText& s, int i) {
              const QString l = s.Line(i);
              const bool pm = !l.isEmpty() && !First(l, 'p') && !First(l, 'm');
              switch (tool) {
              case ScriptTool::InsertPut:
                  if (pm)
                      s.Put(i, QStringLiteral("put ") + l);
                  break;
              case ScriptTool::InsertMove:
                  if (pm)
                      s.Put(i, QStringLiteral("move ") + l);
                  break;
              case ScriptTool::InsertMoveSneak:
                  if (pm)
                      s.Put(i, QStringLiteral("move sneak ") + l);
                  break;
              case ScriptTool::DeletePut:
                  if (First(l, 'p'))
                      Strip(s, i, 4);
                  break;
              case ScriptTool::DeleteMove:
                  if (First(l, 'm'))
                      Strip(s, i, 5);
                  break;
              case ScriptTool::DeleteSneak:
                  if (First(l, 's') && CharacterIs(l, 2, 'n'))
                      Strip(s, i, 6);
                  break;
              case ScriptTool::DeleteMoveSneak:
                  if (First(l, 'm') && CharacterIs(l, 6, 's') && CharacterIs(l, 7, 'n'))
                      Strip(s, i, 11);
                  break;
              case ScriptTool::DeleteDoubleSpacing:
                  if (l.isEmpty())
                      s.Delete(i);
                  break;
              case ScriptTool::PutToMove:
                  if (First(l, 'p'))
                      Strip(s, i, 4, "move ");
                  break;
              case ScriptTool::MoveToPut:
                  if (First(l, 'm'))
                      Strip(s, i, 5, "put ");
                  break;
              default:
                  break;
              }
          });
}

void Turbo(int interval, ScriptText& script, ProgressMeter& meter) {
    int j = 1;
    Frame(script, meter, script.Count(), [&j, interval](ScriptText& s, int i) {
        if (First(s.Line(i), 'm') && j == interval) {
            Strip(s, i, 5, "put ");
            j = 0;
        }
        ++j;
    });
}

void Reverse(ScriptText& script, ProgressMeter& meter) {
    const int n = script.Count();
    meter.Reset();
    meter.Show();
    meter.SetMaximum(2 * n);
    for (int i = 0; i < script.Count(); ++i) {
        for (const Command& row : Commands)
            if (script.Line(i) == QLatin1String(row.line)) {
                script.Put(i, QString::fromLatin1(row.back));
                break;
            }
        meter.SetPosition(i + 1);
    }
    const int lines = script.Count();
    for (int k = 0; k < script.Count(); ++k) {
        script.Insert(k, script.Line(lines - 1));
        script.Delete(lines);
        meter.SetPosition(lines + k + 1);
    }
    meter.Close();
}

// Whether the line is a step with the pairs: a row of the grammar with "move" or "put", or a pair's
// line, one-way or two-way.
bool IsStep(const QString& line, const WayBackRules& rules) {
    for (const Command& row : Commands) {
        const QString words = QString::fromLatin1(row.line.substr(5));
        if (line == QStringLiteral("move ") + words || line == QStringLiteral("put ") + words)
            return true;
    }
    return rules.PairOf(line) != PairedAs::None;
}

} // namespace

void RunLiteralReverse(ScriptText& script, ProgressMeter& meter, const WayBackRules& rules) {
    const int n = script.Count();
    meter.Reset();
    meter.Show();
    meter.SetMaximum(2 * n);
    // Each step that preparing lines come before: the step moved up before them, they reversed
    // among themselves and turned.
    for (int i = 0; i < script.Count(); ++i) {
        int step = i;
        while (step < script.Count() && !IsStep(script.Line(step), rules) &&
               rules.Prepared(script.Line(step)))
            ++step;
        if (step == i || step == script.Count() || !IsStep(script.Line(step), rules)) {
            i = std::max(i, step - 1);
            continue;
        }
        for (int k = i; k < step; ++k)
            script.Put(k, *rules.Prepared(script.Line(k)));
        for (int k = i, j = step - 1; k < j; ++k, --j) {
            const QString line = script.Line(k);
            script.Put(k, script.Line(j));
            script.Put(j, line);
        }
        script.Insert(i, script.Line(step));
        script.Delete(step + 1);
        i = step;
    }
    for (int i = 0; i < script.Count(); ++i) {
        bool turned = false;
        for (const Command& row : Commands)
            if (script.Line(i) == QLatin1String(row.line)) {
                script.Put(i, QString::fromLatin1(row.back));
                turned = true;
                break;
            }
        if (!turned)
            if (const QString* back = rules.BackOf(script.Line(i)))
                script.Put(i, *back);
        meter.SetPosition(i + 1);
    }
    const int lines = script.Count();
    for (int k = 0; k < script.Count(); ++k) {
        script.Insert(k, script.Line(lines - 1));
        script.Delete(lines);
        meter.SetPosition(lines + k + 1);
    }
    meter.Close();
}

void RunLiteralTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter) {
    switch (tool) {
    case ScriptTool::Reverse:
        return Reverse(script, meter);
    case ScriptTool::Fast:
        return Turbo(4, script, meter);
    case ScriptTool::RealyFast:
        return Turbo(3, script, meter);
    case ScriptTool::ExtremelyFast:
        return Turbo(2, script, meter);
    default:
        return Line(tool, script, meter);
    }
}
