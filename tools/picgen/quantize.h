// One palette for both pictures, and the pictures mapped onto it.
//
// The pictures share their palette, whose 6-bit values run from 0 to a
// chosen top (43: the show keeps the picture's colours below full
// brightness). One entry is kept out of both pictures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace picgen {

struct SixBitColour {
    uint8_t r = 0, g = 0, b = 0;
};

struct PaletteLimits {
    int topValue = 43;        // display value 1.0 becomes this 6-bit value
    int reservedIndex = 254;  // no pixel of either picture uses it
};

using SixBitPalette = std::array<SixBitColour, 256>;

// Median cut over all pictures, refined by a few rounds of k-means; the
// brightest possible colour (top, top, top) is always one of the entries.
SixBitPalette buildSharedPalette(const std::vector<const Canvas*>& canvases,
                                 const PaletteLimits& limits);

// Floyd-Steinberg dithering onto the palette, never using the reserved index.
std::vector<uint8_t> mapToPalette(const Canvas& canvas, const SixBitPalette& palette,
                                  const PaletteLimits& limits);

}  // namespace picgen
