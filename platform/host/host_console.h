// The host's console: standard output, where the launcher's usage and the
// text the programs print reach the user.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace pc {

// Which of the standard streams were closed when the process started.
struct StandardStreams {
    bool outputClosed = false;
    bool errorClosed = false;
};

// Opens /dev/null on each closed descriptor 0, 1 and 2, so that no file the
// run opens later takes its number (a trace on descriptor 1 would receive
// the programs' text). Call first, before anything opens a file.
StandardStreams guardStandardStreams();

// Writes all of `text` to standard output; empty, or the one-line reason.
std::string writeStandardOutput(std::string_view text, const StandardStreams& streams);

// Text from DOS, in code page 437, written to standard output as UTF-8 (the
// terminal's encoding). A write that fails is kept as the run's failure and
// ends the console's output; it does not stop the programs.
class HostConsole : public ConsoleSink {
  public:
    explicit HostConsole(StandardStreams streams) : streams_(streams) {}
    void text(std::string_view bytes) override;
    // Empty while every write went through.
    const std::string& failure() const { return failure_; }

  private:
    StandardStreams streams_;
    std::string failure_;
};

}  // namespace pc
