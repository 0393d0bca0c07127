// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QuitSignals.h"

#include <mutex>
#include <utility>

#include <windows.h>

namespace {

// Windows asks a console program to end on a thread of its own, and ends the program as soon as
// the handler returns: the quit is handed to the event loop's thread and waited for.
struct Listener {
    std::mutex guard;
    QObject* context = nullptr;
    std::function<void()> quit;
    HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr); // lives as long as the program
};
Listener listener;

BOOL WINAPI Handle(DWORD event) {
    // Ctrl+C and Ctrl+Break end the program as SIGINT does.
    if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT)
        return FALSE;
    {
        const std::lock_guard lock(listener.guard);
        if (!listener.context)
            return FALSE;
        QMetaObject::invokeMethod(
            listener.context,
            [] {
                listener.quit();
                ::SetEvent(listener.done);
            },
            Qt::QueuedConnection);
    }
    // The system ends the program after its own time-out whatever happens here.
    ::WaitForSingleObject(listener.done, INFINITE);
    return TRUE;
}

} // namespace

// The console's window closed, or the session ending, stand for SIGHUP and SIGTERM; a window's
// own logoff and shutdown come through Qt's session manager. Without a console there is nothing
// to listen to.
QuitSignals::QuitSignals(QObject* parent, std::function<void()> quit)
    : QObject(parent), quit_(std::move(quit)) {
    if (!::GetConsoleWindow())
        return;
    {
        const std::lock_guard lock(listener.guard);
        listener.context = this;
        listener.quit = quit_;
        ::ResetEvent(listener.done);
    }
    ::SetConsoleCtrlHandler(Handle, TRUE);
}

QuitSignals::~QuitSignals() {
    ::SetConsoleCtrlHandler(Handle, FALSE);
    const std::lock_guard lock(listener.guard);
    if (listener.context != this)
        return;
    listener.context = nullptr;
    listener.quit = nullptr;
    ::SetEvent(listener.done); // a handler still waiting lets the program end
}
