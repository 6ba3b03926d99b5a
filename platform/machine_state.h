// What a Machine holds besides its adapter: the clock and its scheduled
// display events, the keyboard buffer, the PSP command tail, the BIOS data
// the services keep, and the host-side links.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/keyboard_buffer.h"
#include "platform/machine.h"
#include "platform/scan_out.h"

namespace pc {

struct Machine::State {
    // --- Clock ---------------------------------------------------------------
    uint64_t dots = 0;
    // The next display event and when it is due. Every access compares the
    // clock with `nextEvent` only; everything else happens in runEvents().
    enum class Event : uint8_t { FrameStart, LineEnd, RetraceStart };
    Event event = Event::FrameStart;
    uint64_t nextEvent = 0;
    int line = 0;                 // the line a LineEnd event finishes
    uint64_t frameStartDots = 0;  // line 0 of the current frame
    uint64_t frameNumber = 0;     // the frame being shown (1 = first)
    uint64_t framesFinished = 0;
    uint64_t retraces = 0;
    uint16_t latchedStart = 0;
    bool drawing = false;  // a sink was there when the frame started

    // Input Status 1 polling: the previous device access was a 3DAh read
    // that returned this bit 3.
    bool lastWasStatusRead = false;
    uint8_t lastRetraceBit = 0;

    // --- BIOS and DOS ----------------------------------------------------------
    uint8_t biosMode = 0x03;  // 40:49h, the mode last set
    uint8_t cursorRow = 0;    // 40:50h, page 0's cursor
    uint8_t cursorColumn = 0;
    KeyboardBuffer keyboard;
    std::array<uint8_t, 128> commandTail{0, 0x0D};

    // --- Host side -------------------------------------------------------------
    FrameSink* sink = nullptr;
    ConsoleSink* console = nullptr;
    bool sinkSawFrame = false;  // the sink has had a frame to compare with
    std::string programName = "-";
    ScanOut scanOut;
};

}  // namespace pc

namespace pc {

// The hot path of every device access: one addition and one comparison.
inline void Machine::advance(uint64_t dots) {
    State& s = *state_;
    s.dots += dots;
    if (s.dots >= s.nextEvent) {
        runEvents();
    }
}

}  // namespace pc
