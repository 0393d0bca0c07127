// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ToolStep.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

// A tool run on the script as the script box holds it (UTF-8, LF breaks), for a tool that has such
// a form: what RunToolStep gives for the script these bytes hold, and the result in the same form,
// so that a long script is not decoded into UTF-16 and encoded back.
struct ByteToolStep {
    ToolStep step;
    // The result, when the step changed the script.
    QByteArray bytes;
    // The bytes of the result's longest line, which no line has fewer UTF-16 units than.
    qsizetype longestLine = 0;
};

// Whether the tool has a form on bytes.
bool HasByteForm(ScriptTool tool);

// The tool's step on the bytes, failing as RunToolStep does; none when they are not a script as
// the box holds one (they hold a CR, or are not UTF-8), which then goes the general way.
std::optional<ByteToolStep> RunByteToolStep(ScriptTool tool, std::string_view bytes,
                                            ProgressMeter& meter, const QString& header,
                                            bool wantKept = true);
