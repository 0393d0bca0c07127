// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsReason.h"

#include <windows.h>

QString WindowsReason(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString reason = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
    ::LocalFree(text);
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    // A code the system has no words for is still told.
    return reason.isEmpty() ? QStringLiteral("Windows error %1").arg(error) : reason;
}
