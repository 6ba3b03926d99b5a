// DAC uploads and the one-unit fade step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/display.h"
#include "kit/types.h"
#include "platform/machine.h"

namespace kit {

// Loads `count` bytes into the DAC from entry 0 (768 for a Palette, 72 for a Palette24).
void uploadPalette(pc::Machine& m, const uint8_t* palette, size_t count);
inline void uploadPalette(pc::Machine& m, const Palette& p) {
    uploadPalette(m, p.data(), p.size());
}
inline void uploadPalette(pc::Machine& m, const Palette24& p) {
    uploadPalette(m, p.data(), p.size());
}

// All 768 bytes raised by `amount`, capped at 63; the palette is not changed.
void uploadPaletteRaised(pc::Machine& m, const Palette& palette, uint8_t amount);
// All 768 DAC bytes set to `intensity`.
void uploadPaletteFlat(pc::Machine& m, uint8_t intensity);

enum class FadeDirection { Up, Down };
// Moves every byte of working[0..count) one unit toward its target; a null
// target means black.
void fadePaletteStep(uint8_t* working, size_t count, FadeDirection direction,
                     const uint8_t* target);

// Mode 0Dh, Map Mask 0Fh, cleared video memory, the palette in the DAC.
void initPlanarMode(pc::Machine& m, const Palette24& palette, ClearSize clear);

}  // namespace kit
