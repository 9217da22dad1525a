/*
 * Carries a termination signal out of its handler and into the Qt event loop. The handler writes a
 * byte to one end of a socket pair, a notifier on the other end wakes onSignal(), and that emits
 * terminationRequested(). closeWindows() is static and separate, to be connected to that signal or
 * called directly.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Global because a signal handler receives no context pointer. Index 0 is written and index 1
// read; instances would share the pair, so keep just one alive.
int gSignalPipe[2] = {-1, -1};

void handleSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the notifier does the rest in the event loop.
    [[maybe_unused]] ssize_t written = ::write(gSignalPipe[0], &byte, 1);
}
} // namespace
#endif

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    // On failure no handler is installed, and both signals keep the action they had before.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) {
        return;
    }
    mNotifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignal);

    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

TerminationSignals::~TerminationSignals()
{
#ifdef Q_OS_UNIX
    // The default action returns before the descriptors close, so a late signal cannot write to a
    // closed or reused descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    delete mNotifier;
    mNotifier = nullptr;
    for (int& fd : gSignalPipe) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
#endif
}

void TerminationSignals::onSignal()
{
#ifdef Q_OS_UNIX
    char buffer[16];
    // Empties up to 16 waiting bytes at once, so several quick signals may give one request.
    [[maybe_unused]] ssize_t count = ::read(gSignalPipe[1], buffer, sizeof buffer);
#endif
    emit terminationRequested();
}

void TerminationSignals::closeWindows()
{
    bool closedOne = false;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->isVisible()) {
            window->close();
            closedOne = true;
        }
    }
    // Closing the last window quits; without one there is nothing to wait for.
    if (!closedOne) {
        QCoreApplication::quit();
    }
}
