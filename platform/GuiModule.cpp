// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GuiModule.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <dlfcn.h>

int RunGuiEntry(const char* entry, int argc, char* argv[]) {
    // Found by the program's library path: beside it in the build, in its private folder of
    // the library folder once installed.
    void* module = ::dlopen(VELKAR_GUI_MODULE, RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char*[]);
    const auto run = module ? reinterpret_cast<Entry>(::dlsym(module, entry)) : nullptr;
    if (!run) {
        // The loader's reason starts with the name, which the message gives already.
        QString reason = QString::fromLocal8Bit(::dlerror());
        const QString name = QStringLiteral(VELKAR_GUI_MODULE);
        if (reason.startsWith(name + QLatin1String(": ")))
            reason.remove(0, name.size() + 2);
        throw Failure(Messages::CannotLoad(name), reason);
    }
    return run(argc, argv);
}
