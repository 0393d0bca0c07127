// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Descriptor.h"

#include <windows.h>

// Closes a Windows handle, passing over -1 (INVALID_HANDLE_VALUE) and 0, which hold nothing.
void Descriptor::Close(Native native) {
    if (native != -1 && native != 0)
        ::CloseHandle(reinterpret_cast<HANDLE>(native));
}
