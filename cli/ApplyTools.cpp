// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ApplyTools.h"

#include "cli/ReverseBytes.h"
#include "cli/Said.h"
#include "document/ScriptFile.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/Messages.h"
#include "platform/StandardStreams.h"
#include "tools/ToolStep.h"

#include <QTextStream>

namespace {

const QString StandardStream = QStringLiteral("-");

} // namespace

int ApplyTools(const CommandLine& line, QTextStream& errors) {
    try {
        const bool fromInput = line.file == StandardStream;
        const QString target = line.output.isEmpty() ? line.file : line.output;
        SaySaveLeftovers(errors, line.file);
        // Reverse Script alone on a file of UTF-8 lines is done on its bytes, which gives the
        // same bytes at a fraction of the time and memory. A file target takes them as they are
        // made and is left as it was if a late piece is no UTF-8; standard output cannot take
        // bytes back, so the file is read through once first.
        if (!fromInput && !line.report && line.tools == std::vector{ScriptTool::Reverse}) {
            const ReversedFile reversed(line.file);
            if (reversed.Fits() && target != StandardStream &&
                WriteFileAtomically(
                    target, [&reversed](const auto& write) { return reversed.Write(write); }))
                return 0;
            if (reversed.Fits() && target == StandardStream && reversed.Check()) {
                if (!reversed.Write(WriteStandardOutput))
                    throw Failure(Messages::CannotOpenFile(line.file),
                                  Messages::ChangedWhileRead());
                return 0;
            }
        }
        ScriptFile file = fromInput ? ReadScriptStream(StandardInputDescriptor, StandardStream)
                                    : ReadScriptFile(line.file);
        const QString header = SaveHeader(file.comment, target);
        SilentMeter meter;
        // The kept lines of the last way back made, numbered in the script it gave.
        std::vector<KeptLine> kept;
        for (ScriptTool tool : line.tools) {
            ToolStep step = RunToolStep(tool, file.script, meter, header, line.report);
            if (MakesWayBack(tool))
                kept = std::move(step.kept);
        }
        const QByteArray bytes = FileBytes(header, file.script, file.encoding);
        if (target == StandardStream)
            WriteStandardOutput(bytes);
        else
            WriteFileAtomically(target, bytes);
        if (line.report) {
            // Numbered as the lines of the file written, whose header is line 1.
            for (const KeptLine& k : kept)
                errors << k.line + 1 << ": " << Printable(k.text) << '\n';
            errors.flush();
        }
        return 0;
    } catch (const Failure& failure) {
        SayFailure(errors, failure);
        return 1;
    }
}
