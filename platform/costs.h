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

// One step of the escape-time loop of the Mandelbrot: five 32-bit multiplies
// (the two squares, z real times z imaginary, two products with the scale),
// which on a 486 end early for operands this small (some 13 clocks each),
// two shifts, the adds and the bound test: some 80 CPU clocks.
inline constexpr uint64_t mandelIteration = 30;
// The work around each sample: its set-up and call, the bound test that ends
// it (two more squares) and the steps of the two write positions; its two
// stores are charged as accesses. It is set to some 400 CPU clocks, more
// than that work alone, so that the bounce keeps a real-time pace of 15 to
// 40 frames a second of emulated time: a frame at scale 116 takes 43,555
// steps (15.5 frames a second), one at 261 only 11,982 (37.4), and a whole
// bounce of 58 frames averages 25 frames a second, about 2.3 seconds. The
// step cost alone could not do it: the steps of a frame vary 3.6 to 1 over
// the bounce, the pace may only vary 2.7 to 1.
inline constexpr uint64_t mandelSample = 155;

}  // namespace pc::costs
