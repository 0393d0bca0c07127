// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GuiModule.h"

#include "platform/Failure.h"
#include "platform/Messages.h"
#include "platform/windows/WindowsReason.h"

#include <string>
#include <vector>

#include <windows.h>

namespace {

// The running program's whole path.
QString ProgramPath() {
    std::vector<wchar_t> program(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()));
        if (length < program.size())
            return QString::fromWCharArray(program.data(), int(length));
        program.resize(program.size() * 2); // a long path, cut off: asked again with more room
    }
}

QString Beside(const QString& program, const QString& name) {
    return program.left(program.lastIndexOf(QLatin1Char('\\')) + 1) + name;
}

bool IsConsoleProgram() {
    const auto* image = reinterpret_cast<const char*>(::GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    return nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_CUI;
}

// The window program of the same name beside this one, started with the same command line and
// standard streams, waited for; its status is this one's.
int RunWindowProgram(const QString& program) {
    const QString window =
        program.left(program.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".exe");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    for (auto [which, handle] : {std::pair{STD_INPUT_HANDLE, &startup.hStdInput},
                                 std::pair{STD_OUTPUT_HANDLE, &startup.hStdOutput},
                                 std::pair{STD_ERROR_HANDLE, &startup.hStdError}}) {
        *handle = ::GetStdHandle(which);
        ::SetHandleInformation(*handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    std::wstring commandLine = ::GetCommandLineW();
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(WideText(window), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &startup, &started))
        throw Failure(Messages::CannotLoad(window), WindowsReason(::GetLastError()));
    ::CloseHandle(started.hThread);
    // Ctrl+C is the window program's to answer, as it is sent to both.
    ::SetConsoleCtrlHandler(nullptr, TRUE);
    ::WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(started.hProcess, &status);
    ::CloseHandle(started.hProcess);
    return int(status);
}

} // namespace

// The console program holds the same core as the window program, but the module binds to the
// core of the window program, whose name it imports: the console program hands the window and the
// map to that program rather than loading the module itself.
int RunGuiEntry(const char* entry, int argc, char* argv[]) {
    const QString program = ProgramPath();
    if (IsConsoleProgram())
        return RunWindowProgram(program);
    // Named by its whole path, so that neither the search path nor the current folder has a say.
    const QString path = Beside(program, QStringLiteral(VELKAR_GUI_MODULE));
    HMODULE module = ::LoadLibraryW(WideText(path));
    using Entry = int (*)(int, char*[]);
    const auto run =
        module ? reinterpret_cast<Entry>(reinterpret_cast<void*>(::GetProcAddress(module, entry)))
               : nullptr;
    if (!run)
        throw Failure(Messages::CannotLoad(path), WindowsReason(::GetLastError()));
    return run(argc, argv);
}
