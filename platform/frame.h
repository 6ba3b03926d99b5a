// A finished frame and the sink it goes to: what the scan-out hands on, and
// all a sink needs to know to take it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pc {

class Machine;

// One finished picture, handed to the sink when the last displayed scan line
// of a frame has been scanned out.
struct Frame {
    uint64_t number = 0;           // 1 for the first frame since the Machine was made
    uint64_t dots = 0;             // virtual time at which the frame finished
    int width = 0;                 // 640 (graphics) or 720 (text)
    int height = 0;                // 400
    const uint8_t* rgb = nullptr;  // width * height * 3 bytes, row after row
    bool sameAsLast = false;       // every byte as in the frame before
};

// The scan-out draws the frames into this many pictures in turn, so a
// frame's rgb stays as it is until the sink's frameStarting() for the frame
// this many later has returned: a sink may read it from another thread
// until then.
inline constexpr size_t framePictures = 3;

// Where finished frames go. The default machine has none (frames are dropped).
// A sink may throw StopRun (machine.h) from frame() to end the run.
class FrameSink {
  public:
    virtual ~FrameSink() = default;
    // Called at the start of each frame's display period (scan line 0), before
    // any line of that frame is drawn: the place to inject keystrokes.
    virtual void frameStarting(Machine& machine, uint64_t number) {
        (void)machine;
        (void)number;
    }
    virtual void frame(const Machine& machine, const Frame& frame) = 0;
};

}  // namespace pc
