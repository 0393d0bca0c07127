// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QuitSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The ends of the pipe a signal handler may write to: nothing else is safe in one.
int signalEnds[2] = {-1, -1};

void Handle(int) {
    const char byte = 1;
    const auto written = ::write(signalEnds[0], &byte, 1);
    (void)written; // a full pipe has a quit waiting already
}

} // namespace

QuitSignals::QuitSignals(QObject* parent, std::function<void()> quit)
    : QObject(parent), quit_(std::move(quit)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalEnds) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalEnds[1], bytes, sizeof bytes) > 0) {
        }
        quit_();
    });
    struct sigaction action = {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    for (int& end : signalEnds)
        if (end >= 0)
            ::close(std::exchange(end, -1));
}
