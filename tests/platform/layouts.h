// The display layouts the show's programs make, set up through ports as a
// program would, so that tests can check their scan-out.
#pragma once

#include <cstdint>

#include "platform/machine.h"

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
    writeIndexed(m, 0x3C4, 0x02, mask);
}

// Mode 13h made unchained: 320x200, 80-byte rows, byte mode.
inline void setUnchained320x200(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    writeIndexed(m, 0x3C4, 0x04, 0x06);
    writeIndexed(m, 0x3C4, 0x00, 0x01);
    writeIndexed(m, 0x3C4, 0x00, 0x03);
    writeIndexed(m, 0x3D4, 0x11, readIndexed(m, 0x3D4, 0x11) & 0x7F);
    writeIndexed(m, 0x3D4, 0x14, 0x00);
    writeIndexed(m, 0x3D4, 0x17, 0xE3);
    writeIndexed(m, 0x3D4, 0x13, 0x28);
}

// Mode 13h turned into 320x400 by read-modify-writes, rows scanned once.
inline void setUnchained320x400(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    writeIndexed(m, 0x3C4, 0x04, (readIndexed(m, 0x3C4, 0x04) & 0xF7) | 0x04);
    writeIndexed(m, 0x3CE, 0x05, readIndexed(m, 0x3CE, 0x05) & 0xEF);
    writeIndexed(m, 0x3CE, 0x06, readIndexed(m, 0x3CE, 0x06) & 0xFD);
    writeIndexed(m, 0x3D4, 0x14, readIndexed(m, 0x3D4, 0x14) & 0xBF);
    writeIndexed(m, 0x3D4, 0x17, readIndexed(m, 0x3D4, 0x17) | 0x40);
    m.out16(0x3C4, 0x0F02);
    writeIndexed(m, 0x3D4, 0x09, readIndexed(m, 0x3D4, 0x09) & 0xE0);
}

inline void setStartAddress(pc::Machine& m, uint16_t offset) {
    writeIndexed(m, 0x3D4, 0x0D, static_cast<uint8_t>(offset));
    writeIndexed(m, 0x3D4, 0x0C, static_cast<uint8_t>(offset >> 8));
}

inline void setDacEntry(pc::Machine& m, uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    m.out8(0x3C8, index);
    m.out8(0x3C9, r);
    m.out8(0x3C9, g);
    m.out8(0x3C9, b);
}

// Moves the clock to dot `t` (not before now) without touching a device.
inline void runClockTo(pc::Machine& m, uint64_t t) {
    if (t > m.dots()) {
        m.chargeLoopIteration(t - m.dots());
    }
}

}  // namespace pctest
