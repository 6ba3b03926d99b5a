// The whole-run fixture the per-program tests share: runs a program through
// the runner on a Machine while a probe watches every frame, and reads the
// picture of a 320x200 mode back from a frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/runner.h"

namespace pctest {

using Rgb = std::array<uint8_t, 3>;

// What watches a run, and how long.
struct Watch {
    // Every finished frame, with read access to the whole Machine.
    std::function<void(const pc::Machine&, const pc::Frame&)> frame;
    // The start of every frame's display period: where keys are pressed.
    std::function<void(pc::Machine&, uint64_t number)> frameStarting;
    // Frames the clock runs on after the program has ended, still watched:
    // the frame that shows a program's last upload comes after its end.
    uint64_t framesAfter = 0;
    std::vector<std::string> args;  // the program's command line arguments
};

struct WatchedRun {
    pc::ProgramResult result;
    std::string printed;  // what DOS printed to standard output (the console)
};

// Runs `entry` as program `name` on `machine` to its end, then the clock on
// for watch.framesAfter frames. The machine has no sink or console after.
WatchedRun runWatched(pc::Machine& machine, std::string_view name, pc::ProgramEntry entry,
                      const Watch& watch = {});

// A 6-bit DAC value as the screen shows it, widened to 8 bits.
constexpr uint8_t widen(uint8_t v) {
    return static_cast<uint8_t>(v << 2 | v >> 4);
}
// The RGB of DAC entry `entry` in a table of 256 entries of R, G, B.
inline Rgb entryRgb(const std::array<uint8_t, 768>& dac, size_t entry) {
    return {widen(dac[entry * 3]), widen(dac[entry * 3 + 1]), widen(dac[entry * 3 + 2])};
}
// Pixel (x, y) of a 320x200 picture, which a 640x400 frame shows doubled:
// the top left dot of its 2x2.
inline Rgb screenPixel(const pc::Frame& frame, int x, int y) {
    const size_t at = (static_cast<size_t>(2 * y) * static_cast<size_t>(frame.width) +
                       static_cast<size_t>(2 * x)) *
                      3;
    return {frame.rgb[at], frame.rgb[at + 1], frame.rgb[at + 2]};
}

}  // namespace pctest
