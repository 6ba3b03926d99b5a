// DAC uploads, the one-unit fade step and the mode 0Dh set-up.
#include "kit/palette.h"

#include <algorithm>

#include "kit/vga_registers.h"

namespace kit {

namespace {

inline constexpr int dacMax = 63;

uint8_t stepToward(uint8_t value, uint8_t target, FadeDirection direction) {
    // Stepping onto or past the target lands on it, so a byte that starts at
    // its target, or at 0 fading to black, stays where it is.
    if (direction == FadeDirection::Up) {
        const int next = value + 1;
        return next >= target ? target : static_cast<uint8_t>(next);
    }
    const int next = value - 1;
    return next <= target ? target : static_cast<uint8_t>(next);
}

}  // namespace

void uploadPalette(pc::Machine& m, const uint8_t* palette, size_t count) {
    m.out8(vga::dacWriteIndexPort, 0);
    // The DAC moves on to the next entry after every third byte.
    for (size_t i = 0; i < count; ++i) {
        m.out8(vga::dacDataPort, palette[i]);
    }
}

void uploadPaletteRaised(pc::Machine& m, const Palette& palette, uint8_t amount) {
    m.out8(vga::dacWriteIndexPort, 0);
    for (const uint8_t value : palette) {
        m.out8(vga::dacDataPort, static_cast<uint8_t>(std::min(value + amount, dacMax)));
    }
}

void uploadPaletteFlat(pc::Machine& m, uint8_t intensity) {
    m.out8(vga::dacWriteIndexPort, 0);
    for (size_t i = 0; i < Palette{}.size(); ++i) {
        m.out8(vga::dacDataPort, intensity);
    }
}

void fadePaletteStep(uint8_t* working, size_t count, FadeDirection direction,
                     const uint8_t* target) {
    for (size_t i = 0; i < count; ++i) {
        const uint8_t goal = target != nullptr ? target[i] : uint8_t{0};
        working[i] = stepToward(working[i], goal, direction);
    }
}

void initPlanarMode(pc::Machine& m, const Palette24& palette, ClearSize clear) {
    m.biosSetVideoMode(0x0D);
    vga::setMapMask(m, 0x0F);
    clearVideoMemory(m, clear);
    uploadPalette(m, palette);
}

}  // namespace kit
