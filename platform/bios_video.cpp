// INT 10h AH=00h, set video mode, as a VGA BIOS does it: every register from
// the mode's table, the default DAC, the memory clear, the font for text.
#include <algorithm>

#include "platform/adapter.h"
#include "platform/bios_mode_tables.h"
#include "platform/bios_palettes.h"
#include "platform/costs.h"
#include "platform/machine.h"
#include "platform/machine_state.h"
#include "platform/text_font.h"
#include "platform/vga_address_map.h"

namespace pc {

namespace {

const VideoModeTable* findMode(uint8_t mode) {
    for (const auto& table : videoModeTables) {
        if (table.mode == mode) {
            return &table;
        }
    }
    return nullptr;
}

void loadRegisters(Adapter& adapter, const VideoModeTable& t) {
    adapter.setMisc(t.misc);
    Sequencer& seq = adapter.sequencerForBios();
    for (uint8_t i = 0; i < t.seq.size(); ++i) {
        seq.set(i, t.seq[i]);
    }
    CrtController& crtc = adapter.crtcForBios();
    for (uint8_t i = 0; i < t.crtc.size(); ++i) {
        crtc.set(i, t.crtc[i]);
    }
    GraphicsController& gc = adapter.graphicsForBios();
    for (uint8_t i = 0; i < t.gc.size(); ++i) {
        gc.set(i, t.gc[i]);
    }
    AttributeController& attr = adapter.attributeForBios();
    for (uint8_t i = 0; i < t.attr.size(); ++i) {
        attr.set(i, t.attr[i]);
    }
    // Index bit 5 last: the palette goes back to the display, video on.
    attr.resetFlipFlop();
    attr.setIndex(vga::attrPaletteSource);
}

void loadDac(Adapter& adapter, const VideoModeTable& t) {
    const DacTable table = t.mode == 0x13 ? mode13Dac() : t.text ? textModeDac() : cgaStyleDac();
    Dac& dac = adapter.dacForBios();
    dac.setPelMask(0xFF);
    for (int i = 0; i < 256; ++i) {
        const auto at = static_cast<size_t>(i) * 3;
        dac.setEntry(static_cast<uint8_t>(i), table[at], table[at + 1], table[at + 2]);
    }
    dac.setWriteIndex(0);
}

// Text: the 16K words of B800h hold 0720h (blank, light grey on black);
// through odd/even that is plane 0 (characters) and plane 1 (attributes) at
// the even offsets of the 32 KiB window.
void clearText(VideoMemory& memory) {
    for (uint32_t offset = 0; offset < 0x8000; offset += 2) {
        memory.setPlane(0, static_cast<uint16_t>(offset), 0x20);
        memory.setPlane(1, static_cast<uint16_t>(offset), 0x07);
    }
}

// Graphics: 64 KiB of zeros through the CPU window with the mode's own
// addressing, so in chained 13h only the bytes chain-4 reaches (offsets
// divisible by 4) are cleared; the rest keep what they held.
void clearGraphics(Adapter& adapter) {
    for (uint32_t offset = 0; offset < vga::planeSize; ++offset) {
        adapter.cpuWrite(static_cast<uint16_t>(offset), 0);
    }
}

// The 8x16 font into plane 2, 32 bytes a character (rows 16-31 blank).
void loadFont(VideoMemory& memory) {
    const auto& font = textFont();
    for (uint32_t ch = 0; ch < 256; ++ch) {
        for (uint32_t row = 0; row < 32; ++row) {
            memory.setPlane(2, static_cast<uint16_t>(ch * 32 + row),
                            row < 16 ? font[ch][row] : uint8_t{0});
        }
    }
}

}  // namespace

void Machine::loadVideoMode(uint8_t mode) {
    const VideoModeTable* table = findMode(mode & 0x7F);
    if (table == nullptr) {
        return;  // a mode this BIOS does not know: nothing changes
    }
    const bool clear = (mode & 0x80) == 0;
    Adapter& adapter = *adapter_;
    loadRegisters(adapter, *table);
    loadDac(adapter, *table);
    VideoMemory& memory = adapter.memoryForBios();
    if (table->text) {
        if (clear) {
            clearText(memory);
        }
        loadFont(memory);
    } else if (clear) {
        clearGraphics(adapter);
    }
    State& s = *state_;
    s.biosMode = table->mode;
    s.cursorRow = 0;
    s.cursorColumn = 0;
}

void Machine::biosSetVideoMode(uint8_t mode) {
    state_->lastWasStatusRead = false;
    loadVideoMode(mode);
    advance(costs::biosModeSet);
}

std::optional<uint16_t> Machine::biosKeyWaiting() {
    state_->lastWasStatusRead = false;
    const std::optional<uint16_t> key = state_->keyboard.peek();
    advance(costs::serviceCall);
    return key;
}

}  // namespace pc
