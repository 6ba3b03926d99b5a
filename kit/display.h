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

// Fills the 16000 bytes of the back page with the colour, Map Mask 0Fh.
void clearDrawPage(pc::Machine& m, uint16_t drawOffset, uint8_t backgroundColour);

}  // namespace kit
