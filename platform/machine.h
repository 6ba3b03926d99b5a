// The emulated PC that every program of the show runs on.
//
// A program sees exactly what it would see on a VGA PC: I/O ports, the video
// memory window at segment A000h, a handful of BIOS and DOS services and the
// PSP command tail. Nothing here exposes the host. Time is one virtual clock
// counted in dots of the 25.175 MHz VGA pixel clock; every device access costs
// a fixed number of dots (see costs.h), and as the clock passes each scan line
// the adapter scans that line out into the current frame, exactly as the
// registers, video memory and DAC say at that moment.
//
// Control leaves a program only through exceptions: `Terminated` when it calls
// DOS terminate, `StopRun` when a sink asks the whole run to end (window
// closed, frame limit reached, encoder failure). Programs never catch them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame.h"

namespace pc {

class Adapter;

// Where the text that DOS prints goes on the host side (a terminal). The
// default machine has none: the text then only reaches the text screen.
class ConsoleSink {
  public:
    virtual ~ConsoleSink() = default;
    // The bytes as the program printed them, code page 437, up to the '$'.
    virtual void text(std::string_view bytes) = 0;
};

// The most characters of a command tail in the PSP (its byte 80h counts
// them; the CR after them and the count take the rest of the 128 bytes).
inline constexpr size_t commandTailLimit = 126;

// DOS terminate: unwinds the program back to the runner.
struct Terminated {
    uint8_t code = 0;
};

// Thrown out of a device access when the host wants the run to end.
struct StopRun {
    int exitCode = 0;     // the host process's exit code
    std::string message;  // printed by the runner when not empty
};

class Machine {
  public:
    Machine();  // powers on in text mode 03h with a cleared screen, clock 0
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // --- I/O ports ---------------------------------------------------------
    void out8(uint16_t port, uint8_t value);
    // An x86 word write: low byte to port, high byte to port + 1.
    void out16(uint16_t port, uint16_t value);
    uint8_t in8(uint16_t port);

    // --- Video memory window at A000h (16-bit offsets, each byte wraps) ----
    uint8_t read8(uint16_t offset);
    void write8(uint16_t offset, uint8_t value);
    void write16(uint16_t offset, uint16_t value);  // little-endian, offset then offset + 1
    void write32(uint16_t offset, uint32_t value);  // four consecutive offsets

    // --- BIOS --------------------------------------------------------------
    // INT 10h AH=00h: modes 03h, 0Dh and 13h (bit 7 of the mode skips the clear).
    void biosSetVideoMode(uint8_t mode);
    // INT 16h AH=01h: the waiting keystroke (scan code << 8 | ASCII), left in the buffer.
    std::optional<uint16_t> biosKeyWaiting();

    // --- DOS ---------------------------------------------------------------
    // INT 21h AH=09h: prints up to (not including) '$' at the text cursor and
    // to the console. Stops after 65535 bytes if no '$' comes.
    void dosPrintString(const char* text);
    // INT 21h AH=4Ch: ends the program (throws Terminated).
    [[noreturn]] void dosTerminate(uint8_t code);
    // The PSP from offset 80h: length byte, the tail, CR; 128 bytes.
    const std::array<uint8_t, 128>& commandTail() const;
    // Builds the tail as DOS does from the program's arguments: a leading
    // blank, the arguments joined by blanks, cut to commandTailLimit
    // characters, then CR.
    void setCommandTail(const std::vector<std::string>& args);

    // --- Time ----------------------------------------------------------------
    // The one way an unpaced loop pays for its work: advances the clock by the
    // loop's cost per iteration, which the program names beside its loop.
    void chargeLoopIteration(uint64_t dots);
    uint64_t dots() const;            // virtual time since power-on
    uint64_t framesFinished() const;  // frames handed to the sink so far
    uint64_t retracesBegun() const;   // vertical retraces begun since power-on

    // --- Host side ------------------------------------------------------------
    void setSink(FrameSink* sink);  // not owned; nullptr drops frames
    // Not owned; nullptr (the default) keeps printed text on the screen only.
    void setConsole(ConsoleSink* console);
    // Puts a keystroke into the BIOS keyboard buffer (dropped when it is full,
    // as the BIOS beeps and drops it).
    void pushKey(uint16_t key);
    // Runs the clock on with no program touching anything (the launcher's
    // closing screen), until `frames` more frames have finished.
    void idleFrames(uint64_t frames);
    // The name of the running program, for traces ("-" when none).
    void setProgramName(std::string_view name);
    const std::string& programName() const;

    // --- Read access for sinks, probes and tests ---------------------------
    const Adapter& adapter() const;
    uint8_t planeByte(int plane, uint16_t offset) const;
    uint8_t seqReg(uint8_t index) const;
    uint8_t gcReg(uint8_t index) const;
    uint8_t crtcReg(uint8_t index) const;
    uint8_t attrReg(uint8_t index) const;
    // 256 entries of R, G, B, 6-bit each.
    const std::array<uint8_t, 768>& dac() const;
    // The start address the display latched at the last retrace.
    uint16_t latchedStartAddress() const;
    size_t keysWaiting() const;

  private:
    // Everything else (keyboard, clock, PSP, program name) lives in the
    // implementation, in platform/machine_state.h.
    struct State;
    // Charges the clock and runs the display events that fell due.
    void advance(uint64_t dots);
    void runEvents();
    void runFrameStart();
    void runLineEnd();
    uint8_t readInputStatus1();
    // The BIOS's mode set itself, free of charge (power-on uses it too).
    void loadVideoMode(uint8_t mode);
    // The BIOS teletype on page 0 of the text screen.
    void teletype(uint8_t ch);
    void scrollTextUp();

    std::unique_ptr<Adapter> adapter_;
    std::unique_ptr<State> state_;
};

}  // namespace pc
