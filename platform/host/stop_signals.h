// SIGINT, SIGTERM and SIGHUP end a run the way its other ends do: the sinks
// finish (the trace on a whole line, the recording closed), then the process
// ends by that signal, so that a shell sees 130, 143 or 129.
#pragma once

#include <signal.h>

#include <array>

#include "platform/machine.h"

namespace pc {

// The signals that stop a run in an orderly way (a closed terminal's SIGHUP
// included: the recording's encoder, in its own process group, never sees it).
inline constexpr std::array<int, 3> stopSignals = {SIGINT, SIGTERM, SIGHUP};

// From here on the stop signals are noted instead of ending the process;
// a second one ends it at once. Installed before the window opens, so that
// SDL leaves them to the host.
void installStopSignals();

// The signal noted since installStopSignals, or 0.
int pendingStopSignal();

// "SIGINT", "SIGTERM", "SIGHUP", or "a signal".
const char* stopSignalName(int signal);

// Ends the process by `signal` with its default action (does not return).
[[noreturn]] void endByStopSignal(int signal);

// Ends the run after the frame in which a signal was noted (put it after
// the sinks that must see that frame).
class StopSignalSink : public FrameSink {
  public:
    // Throws StopRun (exit 128 + the signal's number).
    void frame(const Machine& machine, const Frame& frame) override;
};

}  // namespace pc
