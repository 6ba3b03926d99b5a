/*
 * Runs small programs on the emulated PC through its ports, memory and BIOS and DOS calls, and
 * lists them in a table for the host. Each sets a video mode, paces itself with waitRetrace and
 * leaves through dosTerminate. One table of DAC values serves both the drawing in runBars and the
 * expected colours from barColour, so the two cannot drift apart.
 */
#include "test_programs.h"

#include <array>

#include "platform/vga_address_map.h"

namespace vga = pc::vga;

namespace showtest {
namespace {

// 6-bit DAC values of bars 0-6.
constexpr std::array<std::array<uint8_t, 3>, 7> barDac = {{
    {0, 0, 0},
    {63, 0, 0},
    {0, 63, 0},
    {0, 0, 63},
    {63, 63, 0},
    {0, 63, 63},
    {32, 16, 8},
}};

// Sits out a retrace already under way before waiting for the next to begin. Without the first
// loop, quick calls in a row would count one retrace several times.
void waitRetrace(pc::Machine& m) {
    while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) != 0) {
    }
    while ((m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) == 0) {
    }
}

void setDac(pc::Machine& m, uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    m.out8(vga::dacWriteIndexPort, index);
    m.out8(vga::dacDataPort, r);
    m.out8(vga::dacDataPort, g);
    m.out8(vga::dacDataPort, b);
}

// Repeats the top two bits at the bottom so the full range is reached: 63 becomes 255 and 32
// becomes 130.
uint8_t widen(uint8_t v) {
    return static_cast<uint8_t>(v << 2 | v >> 4);
}

}  // namespace

Rgb barColour(int bar) {
    const auto& d = barDac[static_cast<size_t>(bar)];
    return {widen(d[0]), widen(d[1]), widen(d[2])};
}

void runBars(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    for (uint8_t i = 0; i < barDac.size(); ++i) {
        setDac(m, i, barDac[i][0], barDac[i][1], barDac[i][2]);
    }
    for (uint32_t y = 0; y < 200; ++y) {
        for (uint32_t x = 0; x < 320; ++x) {
            // Each bar is 40 pixels wide, and the last offset, 199 * 320 + 319 = 63999, fits in 16
            // bits.
            m.write8(static_cast<uint16_t>(y * 320 + x), static_cast<uint8_t>(x / 40));
        }
    }
    for (uint64_t i = 0; i < barsRetraces; ++i) {
        waitRetrace(m);
        setDac(m, 7, static_cast<uint8_t>(i & 63), 0, 0);
    }
    m.dosTerminate(barsExitCode);
}

void runText(pc::Machine& m) {
    m.biosSetVideoMode(0x03);
    // Two box lines: the terminal gets them as UTF-8.
    m.dosPrintString("text program \xC4\xC4\r\n$");
    for (uint64_t i = 0; i < textRetraces; ++i) {
        waitRetrace(m);
    }
    m.dosTerminate(0);
}

void runKeyWait(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    while (true) {
        waitRetrace(m);
        if (m.biosKeyWaiting()) {
            // This is the loop's only way out. The exit code wraps: 300 frames give 44.
            m.dosTerminate(static_cast<uint8_t>(m.framesFinished() & 0xFF));
        }
    }
}

std::span<const pc::KnownProgram> testPrograms() {
    // Static, because the returned span only points at the table.
    static constexpr std::array<pc::KnownProgram, 3> programs = {{
        {"bars", &runBars, true},
        {"text", &runText, true},
        {"keywait", &runKeyWait, false, true},
    }};
    return programs;
}

}  // namespace showtest
