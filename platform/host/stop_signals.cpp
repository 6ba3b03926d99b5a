#include "platform/host/stop_signals.h"

#include <signal.h>

#include <cstdlib>
#include <string>

namespace pc {
namespace {

// The one thing a signal handler may safely do: note the signal.
volatile sig_atomic_t noted = 0;

void noteSignal(int signal) {
    noted = signal;
}

}  // namespace

void installStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // A second signal finds the default back: a run that does not end in
    // time can still be ended at once.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : stopSignals) {
        sigaction(signal, &action, nullptr);
    }
}

int pendingStopSignal() {
    return noted;
}

const char* stopSignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

void endByStopSignal(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    std::_Exit(128 + signal);  // not reached: the default action ends the process
}

void StopSignalSink::frame(const Machine& machine, const Frame& frame) {
    (void)machine;
    if (const int signal = pendingStopSignal(); signal != 0) {
        throw StopRun{128 + signal, std::string("stopped by ") + stopSignalName(signal) +
                                        " at frame " + std::to_string(frame.number)};
    }
}

}  // namespace pc
