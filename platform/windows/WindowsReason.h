// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The system's wording of a Win32 error code ("Access is denied"), in the user's language,
// without the final full stop, as the reasons of the other platforms are worded.
QString WindowsReason(unsigned long error);

// A QString as the wide-character functions take it.
inline const wchar_t* WideText(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}
