// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"

#include <QStringView>
#include <functional>
#include <optional>

// How a step rewrites a line: its first `drop` characters give way to `prefix`.
struct Rewrite {
    QStringView prefix;
    int drop = 0;
};

// One step of a tool that puts new text into line i: given the line, how it rewrites it, or
// nothing when the line stays as it is.
using PutStep = std::function<std::optional<Rewrite>(QStringView line, int i)>;

// The frame every tool shares: reset and show the meter, set its maximum, walk the lines with the
// position set after each step, then close the meter, also when a step fails. The steps work on
// the script's runs and the result goes back as one replacement, one notification when a line
// changed: the same text and meter calls as Put line by line, without the cost of each Put.
void RunPutTool(ScriptText& script, ProgressMeter& meter, int maximum, const PutStep& step);

// Resets and shows the meter and sets its maximum; closes it when it goes out of scope, whatever
// ended the tool.
class MeterSession {
public:
    MeterSession(ProgressMeter& meter, int maximum);
    ~MeterSession();
    MeterSession(const MeterSession&) = delete;
    MeterSession& operator=(const MeterSession&) = delete;

private:
    ProgressMeter& meter_;
};

// Tools count a line's characters, never halves of one: a character beyond the Basic
// Multilingual Plane takes two UTF-16 units and is one character all the same.
// Character `place` of the line, counted from 1, is `c`; a place beyond the line's end never is.
bool CharacterIs(QStringView line, int place, char c);
// The line without its first `count` characters; empty when it has no more.
QStringView WithoutFirstCharacters(QStringView line, int count);
