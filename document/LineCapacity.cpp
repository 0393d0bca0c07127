// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/LineCapacity.h"

#include "platform/FileName.h"
#include "platform/Messages.h"

Failure LineTooLong(qsizetype line, qsizetype capacity, const QString& path) {
    return Failure(Messages::LineTooLong(line, capacity), QString(),
                   path.isEmpty() || path == QLatin1String("-") ? QString()
                                                                : AbsoluteFileName(path));
}

void CheckLineLengths(const ScriptText& script, qsizetype firstNumber, qsizetype capacity,
                      const QString& path) {
    qsizetype number = firstNumber;
    for (QStringView run : script) {
        if (run.size() > capacity)
            throw LineTooLong(number, capacity, path);
        ++number;
    }
}
