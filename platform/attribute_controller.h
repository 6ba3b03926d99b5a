// The Attribute Controller (3C0h index and data through one flip-flop, 3C1h
// read): turns a pixel's 4-bit colour into a DAC index, and says whether the
// display shows text or graphics.
#pragma once

#include <array>
#include <cstdint>

#include "platform/vga_address_map.h"

namespace pc {

class AttributeController {
  public:
    static constexpr uint8_t registerCount = 0x15;

    // Port 3C0h write: the flip-flop alternates between index and data.
    void write(uint8_t value);
    // Port 3C0h read: the index byte (with the palette address source bit).
    uint8_t readIndex() const { return index_; }
    // Port 3C1h read: the register at the index.
    uint8_t readData() const { return reg(index_ & vga::attrRegisterBits); }
    // Reading Input Status 1 (3DAh) puts the flip-flop back to "index".
    void resetFlipFlop() { dataNext_ = false; }

    uint8_t reg(uint8_t i) const { return i < registerCount ? regs_[i] : 0; }
    void set(uint8_t i, uint8_t value) {
        if (i < registerCount) {
            regs_[i] = value & writableBits(i);
        }
    }
    void setIndex(uint8_t value) { index_ = value & vga::attrIndexBits; }

    // Index bit 5, palette address source: 0 hands the palette to the CPU
    // and the screen shows only the overscan colour. The BIOS sets it last.
    bool paletteEnabled() const { return (index_ & vga::attrPaletteSource) != 0; }

    // AR10 Mode Control
    // bit 0: graphics (1) or text (0)
    bool graphics() const { return (regs_[vga::attrModeControl] & vga::attrModeGraphics) != 0; }
    // bit 2: line graphics, characters C0h-DFh repeat column 8 in column 9
    bool lineGraphics() const {
        return (regs_[vga::attrModeControl] & vga::attrModeLineGraphics) != 0;
    }
    // bit 3: attribute bit 7 blinks (1) or gives background intensity (0)
    bool blink() const { return (regs_[vga::attrModeControl] & vga::attrModeBlink) != 0; }
    // bit 6: 8-bit colour, two 4-bit halves make one 256-colour pixel 2 dots wide
    bool eightBitColour() const {
        return (regs_[vga::attrModeControl] & vga::attrModeEightBit) != 0;
    }
    // bit 7: palette bits 5-4 come from AR14 bits 1-0
    bool paletteBits54Select() const {
        return (regs_[vga::attrModeControl] & vga::attrModeBits54Select) != 0;
    }
    // AR11 Overscan Colour
    uint8_t overscan() const { return regs_[vga::attrOverscan]; }
    // AR12 Colour Plane Enable, bits 3-0: the colour bits that count
    uint8_t planeEnable() const {
        return regs_[vga::attrColourPlaneEnable] & vga::colourPlaneEnableBits;
    }
    // AR14 Colour Select: bits 3-2 give DAC index bits 7-6, bits 1-0 bits 5-4
    uint8_t colourSelect() const {
        return regs_[vga::attrColourSelect] & (vga::colourSelectBits76 | vga::colourSelectBits54);
    }

    // A 4-bit colour's DAC index before the PEL mask.
    uint8_t dacIndex(uint8_t colour) const {
        uint32_t v = regs_[colour & planeEnable()];
        if (paletteBits54Select()) {
            v = (v & 0x0Fu) | (colourSelect() & uint32_t{vga::colourSelectBits54}) << 4;
        }
        v |= (colourSelect() & uint32_t{vga::colourSelectBits76}) << 4;
        return static_cast<uint8_t>(v);
    }

  private:
    static constexpr uint8_t writableBits(uint8_t i) {
        if (i < vga::attrPaletteCount) {
            return vga::paletteEntryBits;
        }
        constexpr std::array<uint8_t, 5> bits = {0xEF, 0xFF, 0x3F, 0x0F, 0x0F};
        return bits[i - vga::attrModeControl];
    }
    uint8_t index_ = 0;
    bool dataNext_ = false;
    std::array<uint8_t, registerCount> regs_{};
};

}  // namespace pc
