// What things cost on the virtual clock, in dots of the 25.175 MHz pixel
// clock. Every cost of the emulated PC lives here, so that the show's pacing
// has one place to be read and tuned.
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

// The two loops that no retrace paces pay their work through
// Machine::chargeLoopIteration, at what a 486DX2-66 (2.63 CPU clocks a dot)
// would spend; their device accesses are charged on top as usual.
//
// One dot of the dot cloud: a 3x3 fixed-point rotation (nine 16-bit
// multiplies), the perspective divide (two 32-bit divides), the plot
// arithmetic and the wait on the ISA bus for its two read-modify-writes of
// video memory, some 470 CPU clocks. With the four accesses on top a pass of
// 2000 dots lasts about one frame, and the cloud's 1035 passes about 15 s.
inline constexpr uint64_t dotCloudDot = 178;

// One step of the escape-time loop of the Mandelbrot (three 32-bit
// multiplies, two shifts, the bound test), some 80 CPU clocks.
inline constexpr uint64_t mandelIteration = 30;
// The work around each sample (its two pixel stores are charged as accesses).
inline constexpr uint64_t mandelSample = 20;

}  // namespace pc::costs
