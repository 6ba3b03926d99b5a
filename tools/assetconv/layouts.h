// The data layouts the programs read their pictures in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "indexed_png.h"

namespace assetconv {

enum class Layout {
    Linear,        // one byte a pixel, row after row
    Planar,        // four blocks, block p the pixels with x mod 4 = p, row after row
    PlanarHalves,  // the upper and the lower half of the rows, each planar
};

std::optional<Layout> parseLayout(std::string_view name);

// The bytes of each block the layout makes (one block, or two halves).
// Throws AssetError("layout", ...) if the picture's size does not fit it.
std::vector<std::vector<uint8_t>> arrangePixels(const IndexedImage& image, Layout layout);

// The PLTE as 6-bit DAC bytes (R, G, B an entry), padded with black to
// `entries` entries. The values must have passed the 6-bit rule.
std::vector<uint8_t> sixBitPalette(const IndexedImage& image, int entries);

}  // namespace assetconv
