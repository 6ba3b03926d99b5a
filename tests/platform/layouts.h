// The display layouts the show's programs make, set up through ports as a
// program would, so that tests can check their scan-out. Written here, not
// taken from the kit, on purpose: the platform's tests stay independent of it.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "platform/vga_address_map.h"

namespace vga = pc::vga;

namespace pctest {

inline void writeIndexed(pc::Machine& m, uint16_t port, uint8_t index, uint8_t value) {
    m.out8(port, index);
    m.out8(static_cast<uint16_t>(port + 1), value);
}

inline uint8_t readIndexed(pc::Machine& m, uint16_t port, uint8_t index) {
    m.out8(port, index);
    return m.in8(static_cast<uint16_t>(port + 1));
}

inline void setMapMask(pc::Machine& m, uint8_t mask) {
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMapMask, mask);
}

// Mode 13h made unchained: 320x200, 80-byte rows, byte mode.
inline void setUnchained320x200(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode, 0x06);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqReset, 0x01);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqReset, 0x03);
    writeIndexed(
        m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd,
        readIndexed(m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd) & ~vga::retraceEndProtect);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcUnderline, 0x00);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcModeControl, 0xE3);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcOffset, 0x28);
}

// Mode 13h turned into 320x400 by read-modify-writes, rows scanned once.
inline void setUnchained320x400(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    writeIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode,
                 (readIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode) & 0xF7) | 0x04);
    writeIndexed(m, vga::graphicsIndexPort, vga::gcGraphicsMode,
                 readIndexed(m, vga::graphicsIndexPort, vga::gcGraphicsMode) & 0xEF);
    writeIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous,
                 readIndexed(m, vga::graphicsIndexPort, vga::gcMiscellaneous) & 0xFD);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcUnderline,
                 readIndexed(m, vga::crtcIndexPort, vga::crtcUnderline) & 0xBF);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcModeControl,
                 readIndexed(m, vga::crtcIndexPort, vga::crtcModeControl) | 0x40);
    m.out16(vga::sequencerIndexPort, 0x0F00 | vga::seqMapMask);
    writeIndexed(m, vga::crtcIndexPort, vga::crtcMaxScanLine,
                 readIndexed(m, vga::crtcIndexPort, vga::crtcMaxScanLine) & 0xE0);
}

inline void setStartAddress(pc::Machine& m, uint16_t offset) {
    writeIndexed(m, vga::crtcIndexPort, vga::crtcStartLow, static_cast<uint8_t>(offset));
    writeIndexed(m, vga::crtcIndexPort, vga::crtcStartHigh, static_cast<uint8_t>(offset >> 8));
}

inline void setDacEntry(pc::Machine& m, uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    m.out8(vga::dacWriteIndexPort, index);
    m.out8(vga::dacDataPort, r);
    m.out8(vga::dacDataPort, g);
    m.out8(vga::dacDataPort, b);
}

// Moves the clock to dot `t` (not before now) without touching a device.
inline void runClockTo(pc::Machine& m, uint64_t t) {
    if (t > m.dots()) {
        m.chargeLoopIteration(t - m.dots());
    }
}

}  // namespace pctest
