// Small programs for the host's tests, written against the emulated PC
// directly, so the tests do not depend on the show's programs.
#pragma once

#include <cstdint>
#include <span>

#include "platform/host/known_program.h"
#include "platform/machine.h"

namespace showtest {

// bars: mode 13h, eight vertical bars of colours 0-7 (DAC set here), then
// this many retraces with colour 7 changing each frame, then exit code 3.
inline constexpr uint64_t barsRetraces = 30;
inline constexpr uint8_t barsExitCode = 3;
// Colour of bar i (i = 0..6) as the frame shows it, 8-bit RGB.
struct Rgb {
    uint8_t r, g, b;
};
Rgb barColour(int bar);

// text: text mode, prints a line ("text program" and two box lines), waits this many retraces, exit
// code 0.
inline constexpr uint64_t textRetraces = 20;

void runBars(pc::Machine& machine);
void runText(pc::Machine& machine);
// keywait: waits retrace after retrace until a key is waiting; exits with
// the number of frames finished by then (low byte).
void runKeyWait(pc::Machine& machine);

// bars and text play as the show; keywait only by name.
std::span<const pc::KnownProgram> testPrograms();

}  // namespace showtest
