// What things cost on the virtual clock, in dots of the 25.175 MHz pixel
// clock. Every cost of the emulated PC itself lives here, so that the
// machine's part of the show's pacing has one place to be read and tuned.
#pragma once

#include <cstdint>

namespace pc::costs {

// One port access or one video-memory access of any width (8, 16 or 32 bits).
// A fast local-bus adapter: the programs' start-ups store up to ~320k bytes
// before their first retrace wait, which at 1 dot a store stays inside one
// frame (359,200 dots), so no retrace begins during a start-up and the
// timelines, counted in retraces from program start, stay frame-exact.
inline constexpr uint64_t deviceAccess = 1;

// INT 10h AH=00h. The BIOS writes some 70 registers and clears memory; a
// fixed sum keeps the cost independent of how the clear is done here.
inline constexpr uint64_t biosModeSet = 2000;

// Any other BIOS or DOS service (key peek, string output, terminate): the
// interrupt entry, a little work and the return.
inline constexpr uint64_t serviceCall = 50;

// The loops that no retrace paces (the dot cloud, the Mandelbrot) pay their
// work through Machine::chargeLoopIteration at a cost per iteration that each
// program names beside its loop: it is the program's figure, not the PC's.

}  // namespace pc::costs
