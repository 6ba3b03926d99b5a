// What the command line scripts into a run: keystrokes at chosen frames
// (--key N) and the last frame (--max-frames N).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/machine.h"

namespace pc {

// The keystroke --key injects: the space bar, scan code 39h, ASCII 20h.
inline constexpr uint16_t scriptedKey = 0x3920;

class RunControlSink : public FrameSink {
  public:
    RunControlSink(std::vector<uint64_t> keyFrames, std::optional<uint64_t> maxFrames);
    // Pushes one key for each time the frame was named.
    void frameStarting(Machine& machine, uint64_t number) override;
    // Throws StopRun (exit 0) once the last frame is done; put this sink
    // after the others so that they see that frame first.
    void frame(const Machine& machine, const Frame& frame) override;

  private:
    std::vector<uint64_t> keyFrames_;
    std::optional<uint64_t> maxFrames_;
};

}  // namespace pc
