// The Sequencer (index at 3C4h, data at 3C5h): clocking, plane write
// enables, character map select and the CPU memory addressing mode.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga_address_map.h"

namespace pc {

class Sequencer {
  public:
    static constexpr uint8_t registerCount = 5;

    uint8_t index() const { return index_; }
    void setIndex(uint8_t value) { index_ = value & 0x07; }
    uint8_t readData() const { return reg(index_); }
    void writeData(uint8_t value) { set(index_, value); }

    uint8_t reg(uint8_t i) const { return i < registerCount ? regs_[i] : 0; }
    void set(uint8_t i, uint8_t value) {
        if (i < registerCount) {
            regs_[i] = value & writableBits[i];
        }
    }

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
    uint8_t mapMask() const { return regs_[vga::seqMapMask] & 0x0F; }

    // SR03 Character Map Select: font A (attribute bit 3 = 1) in bits 5,3,2,
    // font B (bit 3 = 0) in bits 4,1,0
    uint8_t charMapA() const {
        return static_cast<uint8_t>(((regs_[vga::seqCharacterMapSelect] >> 3) & 0x04) |
                                    ((regs_[vga::seqCharacterMapSelect] >> 2) & 0x03));
    }
    uint8_t charMapB() const {
        return static_cast<uint8_t>(((regs_[vga::seqCharacterMapSelect] >> 2) & 0x04) |
                                    (regs_[vga::seqCharacterMapSelect] & 0x03));
    }

    // SR04 Memory Mode
    // bit 2: 0 = odd/even writes (A0 picks planes 0/2 or 1/3), 1 = sequential
    bool oddEvenWrites() const {
        return (regs_[vga::seqMemoryMode] & vga::memoryModeSequential) == 0;
    }
    // bit 3: chain-4, CPU address bits 1-0 pick the plane
    bool chain4() const { return (regs_[vga::seqMemoryMode] & vga::memoryModeChain4) != 0; }

  private:
    // Bits that exist in each register; the rest read back as 0.
    static constexpr std::array<uint8_t, registerCount> writableBits = {0x03, 0x3D, 0x0F, 0x3F,
                                                                        0x0E};
    uint8_t index_ = 0;
    std::array<uint8_t, registerCount> regs_{};
};

}  // namespace pc
