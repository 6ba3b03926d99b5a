// The CRT Controller (index at 3D4h, data at 3D5h): what part of video memory
// each scan line shows. The frame timing itself is fixed (display_timing.h);
// the timing registers are stored for programs that read them back.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga_address_map.h"

namespace pc {

class CrtController {
  public:
    static constexpr uint8_t registerCount = 0x19;

    uint8_t index() const { return index_; }
    void setIndex(uint8_t value) { index_ = value & 0x1F; }
    uint8_t readData() const { return reg(index_); }
    // A program write: CR11 bit 7 protects CR00-CR07, except CR07 bit 4.
    void writeData(uint8_t value);

    uint8_t reg(uint8_t i) const { return i < registerCount ? regs_[i] : 0; }
    // Unprotected store (the BIOS loading a mode).
    void set(uint8_t i, uint8_t value) {
        if (i < registerCount) {
            regs_[i] = value;
        }
    }

    // CR01 Horizontal Display End: character clocks shown per line, minus 1
    int displayedChars() const { return regs_[0x01] + 1; }
    // CR09 Maximum Scan Line
    // bits 4-0: scan lines per character row, minus 1
    uint8_t maxScanLine() const { return regs_[0x09] & 0x1F; }
    // bit 7: every scan line shown twice
    bool doubleScan() const { return (regs_[0x09] & 0x80) != 0; }
    // CR0A Cursor Start
    // bits 4-0: the cell's first scan line that shows the text cursor
    uint8_t cursorStartLine() const { return regs_[vga::crtcCursorStart] & vga::cursorLineMask; }
    // bit 5: no cursor
    bool cursorDisabled() const { return (regs_[vga::crtcCursorStart] & vga::cursorDisable) != 0; }
    // CR0B Cursor End, bits 4-0: its last scan line
    uint8_t cursorEndLine() const { return regs_[vga::crtcCursorEnd] & vga::cursorLineMask; }
    // CR0E/CR0F Cursor Location High/Low: the character clock count of the
    // cell that shows the cursor
    uint16_t cursorLocation() const {
        return static_cast<uint16_t>(regs_[vga::crtcCursorLocationHigh] << 8 |
                                     regs_[vga::crtcCursorLocationLow]);
    }
    // CR0C/CR0D Start Address High/Low, in character clock counts
    uint16_t startAddress() const { return static_cast<uint16_t>(regs_[0x0C] << 8 | regs_[0x0D]); }
    // CR11 Vertical Retrace End, bit 7: CR00-CR07 write protect
    bool protect() const { return (regs_[0x11] & 0x80) != 0; }
    // CR13 Offset: a character row is 2 x Offset counts long
    uint16_t rowCounts() const { return static_cast<uint16_t>(regs_[0x13] * 2); }
    // CR14 Underline Location, bit 6: doubleword addressing (count << 2)
    bool doublewordMode() const { return (regs_[0x14] & 0x40) != 0; }
    // CR17 Mode Control
    // bit 5: in word mode, MA15 (1) or MA13 (0) goes to memory address bit 0
    bool addressWrapMa15() const { return (regs_[0x17] & 0x20) != 0; }
    // bit 6: byte mode (1) or word mode (count << 1)
    bool byteMode() const { return (regs_[0x17] & 0x40) != 0; }

    // How a character clock count becomes a plane offset.
    enum class Addressing : uint8_t { Byte, WordMa13, WordMa15, Doubleword };
    Addressing addressing() const {
        if (doublewordMode()) {
            return Addressing::Doubleword;
        }
        if (!byteMode()) {
            return addressWrapMa15() ? Addressing::WordMa15 : Addressing::WordMa13;
        }
        return Addressing::Byte;
    }
    template <Addressing A>
    static uint16_t memoryAddress(uint16_t count) {
        if constexpr (A == Addressing::Doubleword) {
            return static_cast<uint16_t>((count << 2) | ((count >> 14) & 0x03));
        } else if constexpr (A == Addressing::WordMa15) {
            return static_cast<uint16_t>((count << 1) | ((count >> 15) & 0x01));
        } else if constexpr (A == Addressing::WordMa13) {
            return static_cast<uint16_t>((count << 1) | ((count >> 13) & 0x01));
        } else {
            return count;
        }
    }
    // The plane offset that character clock count `count` fetches from.
    uint16_t memoryAddress(uint16_t count) const {
        switch (addressing()) {
            case Addressing::Doubleword:
                return memoryAddress<Addressing::Doubleword>(count);
            case Addressing::WordMa15:
                return memoryAddress<Addressing::WordMa15>(count);
            case Addressing::WordMa13:
                return memoryAddress<Addressing::WordMa13>(count);
            case Addressing::Byte:
                break;
        }
        return count;
    }

  private:
    uint8_t index_ = 0;
    std::array<uint8_t, registerCount> regs_{};
};

}  // namespace pc
