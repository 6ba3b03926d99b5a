// The Sequencer (index at 3C4h, data at 3C5h): clocking, plane write
// enables, character map select and the CPU memory addressing mode.
#pragma once

#include <array>
#include <cstdint>

#include "platform/register_file.h"
#include "platform/vga_address_map.h"

namespace pc {

// Bits that exist in each register; the rest read back as 0.
inline constexpr std::array<uint8_t, 5> sequencerWritableBits = {0x03, 0x3D, 0x0F, 0x3F, 0x0E};

class Sequencer : public RegisterFile<vga::seqIndexBits, sequencerWritableBits> {
  public:
    // SR01 Clocking Mode
    // bit 0: 1 = 8-dot character clock, 0 = 9-dot (text mode's 720-dot lines)
    bool eightDotClock() const {
        return (regs_[vga::seqClockingMode] & vga::clockingEightDot) != 0;
    }
    // bit 3: dot clock halved, every pixel twice as wide (mode 0Dh)
    bool halfDotClock() const {
        return (regs_[vga::seqClockingMode] & vga::clockingHalfDotClock) != 0;
    }
    // bit 5: screen off, the display shows black
    bool screenOff() const { return (regs_[vga::seqClockingMode] & vga::clockingScreenOff) != 0; }

    // SR02 Map Mask, bits 3-0: the planes a CPU write reaches
    uint8_t mapMask() const { return regs_[vga::seqMapMask] & vga::mapMaskAllPlanes; }

    // SR03 Character Map Select: font A (attribute bit 3 = 1) in bits 5,3,2,
    // font B (bit 3 = 0) in bits 4,1,0
    uint8_t charMapA() const {
        const uint8_t r = regs_[vga::seqCharacterMapSelect];
        return static_cast<uint8_t>((r & vga::charMapAHigh) >> 3 | (r & vga::charMapALow) >> 2);
    }
    uint8_t charMapB() const {
        const uint8_t r = regs_[vga::seqCharacterMapSelect];
        return static_cast<uint8_t>((r & vga::charMapBHigh) >> 2 | (r & vga::charMapBLow));
    }

    // SR04 Memory Mode
    // bit 2: 0 = odd/even writes (A0 picks planes 0/2 or 1/3), 1 = sequential
    bool oddEvenWrites() const {
        return (regs_[vga::seqMemoryMode] & vga::memoryModeSequential) == 0;
    }
    // bit 3: chain-4, CPU address bits 1-0 pick the plane
    bool chain4() const { return (regs_[vga::seqMemoryMode] & vga::memoryModeChain4) != 0; }
};

}  // namespace pc
