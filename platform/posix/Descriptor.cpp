// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Descriptor.h"

#include <unistd.h>

void Descriptor::Close(Native native) {
    if (native >= 0)
        ::close(int(native));
}
