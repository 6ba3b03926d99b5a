// Retrace wait, the unchained 320x200 set-up, clears and page flipping.
#include "kit/display.h"

#include "kit/vga_registers.h"

namespace kit {

namespace {

bool inRetrace(pc::Machine& m) {
    return (m.in8(vga::inputStatus1Port) & vga::statusVerticalRetrace) != 0;
}

// The bytes of a 32-bit store that repeats one colour in all four planes.
uint32_t repeatedColour(uint8_t colour) {
    return uint32_t{colour} * 0x01010101u;
}

}  // namespace

void waitVerticalRetrace(pc::Machine& m) {
    // A retrace already under way is not the one we wait for.
    while (inRetrace(m)) {
    }
    while (!inRetrace(m)) {
    }
}

void setUnchainedMode(pc::Machine& m) {
    m.biosSetVideoMode(0x13);
    // Chain-4 off, sequential access, more than 64 KiB.
    vga::writeIndexed(m, vga::sequencerIndexPort, vga::seqMemoryMode, 0x06);
    // The memory mode changes under a synchronous reset.
    vga::writeIndexed(m, vga::sequencerIndexPort, vga::seqReset, 0x01);
    vga::writeIndexed(m, vga::sequencerIndexPort, vga::seqReset, 0x03);
    // Lift the write protection of CRTC 0-7, keeping the retrace end bits.
    vga::modifyIndexed(m, vga::crtcIndexPort, vga::crtcVerticalRetraceEnd, 0x7F, 0x00);
    vga::writeIndexed(m, vga::crtcIndexPort, vga::crtcUnderline, 0x00);    // no doubleword
    vga::writeIndexed(m, vga::crtcIndexPort, vga::crtcModeControl, 0xE3);  // byte addressing
    vga::writeIndexed(m, vga::crtcIndexPort, vga::crtcOffset, offsetFor80ByteRows);
    // The BIOS left Map Mask 0Fh: all four planes are cleared.
    clearVideoMemory(m, ClearSize::Bytes65535);
}

void clearVideoMemory(pc::Machine& m, ClearSize size) {
    switch (size) {
        case ClearSize::Bytes65535:
            for (uint32_t offset = 0; offset < 0xFFFF; ++offset) {
                m.write8(static_cast<uint16_t>(offset), 0);
            }
            break;
        case ClearSize::WholeWindow:
            // 65535 stores of 4 bytes go round the 64 KiB window almost four
            // times; the offset wraps as a 16-bit register would.
            for (uint32_t i = 0; i < 0xFFFF; ++i) {
                m.write32(static_cast<uint16_t>(i * 4), 0);
            }
            break;
        case ClearSize::Bytes32000:
            for (uint32_t i = 0; i < 8000; ++i) {
                m.write32(static_cast<uint16_t>(i * 4), 0);
            }
            break;
    }
}

void setStartAddress(pc::Machine& m, uint16_t offset) {
    vga::writeIndexed(m, vga::crtcIndexPort, vga::crtcStartLow,
                      static_cast<uint8_t>(offset & 0xFF));
    vga::writeIndexed(m, vga::crtcIndexPort, vga::crtcStartHigh, static_cast<uint8_t>(offset >> 8));
}

void flipPages(pc::Machine& m, PageFlipState& state, uint16_t pageA, uint16_t pageB,
               uint16_t pageSlotB) {
    state.pageToggle ^= 1u;
    if (state.pageToggle == 1) {
        state.drawOffset = pageB;
        state.pageSlot = pageSlotB;
        setStartAddress(m, pageA);
    } else {
        state.drawOffset = pageA;
        state.pageSlot = 0;
        setStartAddress(m, pageB);
    }
}

void flipPages(pc::Machine& m, PageToggleState& state, uint16_t pageA, uint16_t pageB) {
    state.pageToggle ^= 1u;
    if (state.pageToggle == 1) {
        state.drawOffset = pageB;
        setStartAddress(m, pageA);
    } else {
        state.drawOffset = pageA;
        setStartAddress(m, pageB);
    }
}

void flipPages(pc::Machine& m, PageFlipState& state, uint16_t pageA, uint16_t pageB) {
    PageToggleState toggle{state.drawOffset, state.pageToggle};
    flipPages(m, toggle, pageA, pageB);
    state.drawOffset = toggle.drawOffset;
    state.pageToggle = toggle.pageToggle;
}

void clearDrawPage(pc::Machine& m, uint16_t drawOffset, uint8_t backgroundColour) {
    vga::setMapMask(m, 0x0F);
    const uint32_t pattern = repeatedColour(backgroundColour);
    for (uint32_t i = 0; i < 4000; ++i) {
        m.write32(static_cast<uint16_t>(drawOffset + i * 4), pattern);
    }
}

}  // namespace kit
