// The CRT Controller (index at 3D4h, data at 3D5h): what part of video memory
// each scan line shows. The frame timing itself is fixed (display_timing.h);
// the timing registers are stored for programs that read them back.
#pragma once

#include <array>
#include <cstdint>

#include "platform/register_file.h"
#include "platform/vga_address_map.h"

namespace pc {

// Every register keeps all eight bits.
inline constexpr std::array<uint8_t, vga::crtcLineCompare + 1> crtcWritableBits = [] {
    std::array<uint8_t, vga::crtcLineCompare + 1> bits{};
    bits.fill(0xFF);
    return bits;
}();

class CrtController : public RegisterFile<vga::crtcIndexBits, crtcWritableBits> {
  public:
    // A program write: CR11 bit 7 protects CR00-CR07, except CR07 bit 4.
    // (set() is the unprotected store of the BIOS loading a mode.)
    void writeData(uint8_t value);

    // CR01 Horizontal Display End: character clocks shown per line, minus 1
    int displayedChars() const { return regs_[vga::crtcHorizontalDisplayEnd] + 1; }
    // CR09 Maximum Scan Line
    // bits 4-0: scan lines per character row, minus 1
    uint8_t maxScanLine() const { return regs_[vga::crtcMaxScanLine] & vga::maxScanLineMask; }
    // bit 7: every scan line shown twice
    bool doubleScan() const { return (regs_[vga::crtcMaxScanLine] & vga::maxScanLineDouble) != 0; }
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
    uint16_t startAddress() const {
        return static_cast<uint16_t>(regs_[vga::crtcStartHigh] << 8 | regs_[vga::crtcStartLow]);
    }
    // CR11 Vertical Retrace End, bit 7: CR00-CR07 write protect
    bool protect() const {
        return (regs_[vga::crtcVerticalRetraceEnd] & vga::retraceEndProtect) != 0;
    }
    // CR13 Offset: a character row is 2 x Offset counts long
    uint16_t rowCounts() const { return static_cast<uint16_t>(regs_[vga::crtcOffset] * 2); }
    // CR14 Underline Location, bit 6: doubleword addressing (count << 2)
    bool doublewordMode() const {
        return (regs_[vga::crtcUnderline] & vga::underlineDoubleword) != 0;
    }
    // CR17 Mode Control
    // bit 5: in word mode, MA15 (1) or MA13 (0) goes to memory address bit 0
    bool addressWrapMa15() const {
        return (regs_[vga::crtcModeControl] & vga::modeControlWrapMa15) != 0;
    }
    // bit 6: byte mode (1) or word mode (count << 1)
    bool byteMode() const { return (regs_[vga::crtcModeControl] & vga::modeControlByteMode) != 0; }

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
};

}  // namespace pc
