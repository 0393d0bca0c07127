// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GuiModule.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QByteArray>
#include <climits>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// Where the module is: in the private library folder the installation puts it in, found from the
// program's own folder whatever the prefix, else beside the program, where the build puts it.
// Named by its whole path, so that neither the library path nor the current folder has a say.
QByteArray ModulePath() {
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    const QByteArray self(program, length > 0 ? length : 0);
    const QByteArray folder = self.left(self.lastIndexOf('/') + 1);
    const QByteArray installed = folder + VELKAR_GUI_MODULE_FOLDER "/" VELKAR_GUI_MODULE;
    return ::access(installed.constData(), F_OK) == 0 ? installed : folder + VELKAR_GUI_MODULE;
}

} // namespace

int RunGuiEntry(const char* entry, int argc, char* argv[]) {
    const QByteArray path = ModulePath();
    void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char*[]);
    const auto run = module ? reinterpret_cast<Entry>(::dlsym(module, entry)) : nullptr;
    if (!run) {
        // The loader's reason starts with the path, which the message gives already.
        QString reason = QString::fromLocal8Bit(::dlerror());
        const QString name = QString::fromLocal8Bit(path);
        if (reason.startsWith(name + QLatin1String(": ")))
            reason.remove(0, name.size() + 2);
        throw Failure(Messages::CannotLoad(name), reason);
    }
    return run(argc, argv);
}
