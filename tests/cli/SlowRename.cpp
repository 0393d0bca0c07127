// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by the kill test: every rename waits 0.3 s before it is done, so that
// a kill between a save's naming of its new file and its rename over the target is likely.
#include <dlfcn.h>
#include <unistd.h>

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    using Rename = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat"));
    ::usleep(300000);
    return real(fromFolder, from, toFolder, to);
}
