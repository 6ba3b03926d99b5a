// The palette the picture show leaves in the DAC, derived from the pictures'
// own palette. The vector part takes its copy from here, so the two programs
// can never disagree about it.
#pragma once

#include "kit/types.h"
#include "picshow/assets/first_picture.h"

namespace picshow {

// PicturePalette with entry 254 white, the palette the show ends in. No pixel
// of the second picture has colour 254, so the change never shows on it.
constexpr kit::Palette makeHandOverPalette(const kit::Palette& picture) {
    kit::Palette palette = picture;
    kit::setPaletteEntries(palette, 254, std::array<std::array<uint8_t, 3>, 1>{{{63, 63, 63}}});
    return palette;
}

inline constexpr kit::Palette HandOverPalette = makeHandOverPalette(PicturePalette);

}  // namespace picshow
