// Display set-up and page flipping on the emulated VGA.
#pragma once

#include <cstdint>

#include "kit/types.h"
#include "platform/machine.h"

namespace kit {

// Returns at the start of the next vertical retrace (waits out one in progress).
void waitVerticalRetrace(pc::Machine& m);

// Mode 13h made unchained: 320x200, four planes, 80-byte rows, both pages 0.
void setUnchainedMode(pc::Machine& m);

enum class ClearSize {
    Bytes65535,   // 65535 byte stores from offset 0
    WholeWindow,  // 65535 32-bit stores from offset 0, wrapping: every byte
    Bytes32000,   // 8000 32-bit stores from offset 0
};
// Stores zeros through whatever Map Mask the caller left.
void clearVideoMemory(pc::Machine& m, ClearSize size);

// CRTC start address, low byte then high byte.
void setStartAddress(pc::Machine& m, uint16_t offset);

// Toggles the page, shows one page and makes the other the draw page.
void flipPages(pc::Machine& m, PageFlipState& state, uint16_t pageA, uint16_t pageB,
               uint16_t pageSlotB);
void flipPages(pc::Machine& m, PageToggleState& state, uint16_t pageA, uint16_t pageB);
// A scene that keeps no per-page tables of its own: `pageSlot` is left as it is.
void flipPages(pc::Machine& m, PageFlipState& state, uint16_t pageA, uint16_t pageB);

// One byte of video memory read through Read Map Select and written back
// through the Map Mask with the bits set or kept.
inline void orByte(pc::Machine& m, uint16_t offset, uint8_t bits) {
    m.write8(offset, static_cast<uint8_t>(m.read8(offset) | bits));
}
inline void andByte(pc::Machine& m, uint16_t offset, uint8_t keep) {
    m.write8(offset, static_cast<uint8_t>(m.read8(offset) & keep));
}

// The CRTC Offset that makes every row 80 bytes in byte addressing (the row
// start moves on by twice the Offset): the unchained 320-pixel layouts and
// the 640-pixel rows of mode 0Dh alike.
inline constexpr uint8_t offsetFor80ByteRows = 0x28;

// Four bytes as one little-endian 32-bit store: the first lands lowest.
constexpr uint32_t packFourBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return uint32_t{b0} | uint32_t{b1} << 8 | uint32_t{b2} << 16 | uint32_t{b3} << 24;
}
constexpr uint32_t packFourBytes(const uint8_t* bytes) {
    return packFourBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Fills the 16000 bytes of the back page with the colour, Map Mask 0Fh.
void clearDrawPage(pc::Machine& m, uint16_t drawOffset, uint8_t backgroundColour);

}  // namespace kit
