/*
 * Runs a program on a machine with two listeners attached, one passing frame events on to the
 * caller's callbacks and one gathering console text. Both live on the stack of runWatched, so it
 * detaches them before returning. The console comes off as soon as the program ends, while the
 * frame sink stays through the extra idle frames.
 */
#include "tests/support/program_run.h"

#include <utility>

namespace pctest {

namespace {

class WatchSink : public pc::FrameSink {
  public:
    explicit WatchSink(const Watch& watch) : watch_(watch) {}
    void frameStarting(pc::Machine& machine, uint64_t number) override {
        if (watch_.frameStarting) {
            watch_.frameStarting(machine, number);
        }
    }
    void frame(const pc::Machine& machine, const pc::Frame& frame) override {
        if (watch_.frame) {
            watch_.frame(machine, frame);
        }
    }

  private:
    // A reference, not a copy: the Watch has to outlive the sink.
    const Watch& watch_;
};

// The host side of DOS's standard output, as the runner installs one.
class CapturedConsole : public pc::ConsoleSink {
  public:
    void text(std::string_view bytes) override { printed += bytes; }
    std::string printed;
};

}  // namespace

WatchedRun runWatched(pc::Machine& machine, std::string_view name, pc::ProgramEntry entry,
                      const Watch& watch) {
    WatchSink sink(watch);
    CapturedConsole console;
    machine.setSink(&sink);
    machine.setConsole(&console);
    WatchedRun run;
    run.result = pc::runProgram(machine, name, entry, watch.args);
    machine.setConsole(nullptr);
    if (watch.framesAfter > 0) {
        machine.idleFrames(watch.framesAfter);
    }
    machine.setSink(nullptr);
    run.printed = std::move(console.printed);
    return run;
}

}  // namespace pctest
