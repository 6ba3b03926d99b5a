/*
 * Rearranges a picture's pixels and palette into the byte order that the generated data is to
 * have. Pixels come back as a list of blocks, one for the linear and planar layouts and two for
 * the halves, and the planar forms share one routine that works on a range of rows. Sizes that do
 * not fit are refused before any block is built. Palette values are taken to have passed the 6-bit
 * rule already.
 */
#include "layouts.h"

#include <string>

#include "asset_error.h"
#include "asset_rules.h"

namespace assetconv {

namespace {

// Rows [firstRow, firstRow + rows) plane after plane.
std::vector<uint8_t> planarBlock(const IndexedImage& image, int firstRow, int rows) {
    // Exact only because arrangePixels has refused widths that do not divide by 4; otherwise the
    // last columns would be lost.
    const int rowBytes = image.width / 4;
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(rows));
    for (int plane = 0; plane < 4; ++plane) {
        for (int y = firstRow; y < firstRow + rows; ++y) {
            for (int column = 0; column < rowBytes; ++column) {
                // Every fourth pixel belongs to the same plane: in a picture 8 wide, plane 1 takes
                // x = 1 and x = 5 of each row.
                const int x = column * 4 + plane;
                out.push_back(
                    image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                                 static_cast<size_t>(x)]);
            }
        }
    }
    return out;
}

}  // namespace

std::optional<Layout> parseLayout(std::string_view name) {
    if (name == "linear") {
        return Layout::Linear;
    }
    if (name == "planar") {
        return Layout::Planar;
    }
    if (name == "planar-halves") {
        return Layout::PlanarHalves;
    }
    return std::nullopt;
}

std::vector<std::vector<uint8_t>> arrangePixels(const IndexedImage& image, Layout layout) {
    // Linear data has no planes to share out, so it takes any width.
    if (layout != Layout::Linear && image.width % 4 != 0) {
        throw AssetError("layout", "a planar picture needs a width divisible by 4, not " +
                                       std::to_string(image.width));
    }
    switch (layout) {
        case Layout::Linear:
            return {image.pixels};
        case Layout::Planar:
            return {planarBlock(image, 0, image.height)};
        case Layout::PlanarHalves:
            if (image.height % 2 != 0) {
                throw AssetError("layout",
                                 "halves need an even height, not " + std::to_string(image.height));
            }
            // Each half holds all four planes of its own rows. A 320x200 picture gives two blocks
            // of 32000 bytes, with 8000 bytes a plane.
            return {planarBlock(image, 0, image.height / 2),
                    planarBlock(image, image.height / 2, image.height / 2)};
    }
    return {};
}

std::vector<uint8_t> sixBitPalette(const IndexedImage& image, int entries) {
    // Starts all zero, which is the black padding. With 16 entries asked for and 10 in the
    // palette, the last 18 of the 48 bytes stay 0. A palette longer than that is cut off at the
    // requested count.
    std::vector<uint8_t> out(static_cast<size_t>(entries) * 3, 0);
    for (size_t i = 0; i < image.palette.size() && i < static_cast<size_t>(entries); ++i) {
        const RgbEntry& e = image.palette[i];
        out[i * 3 + 0] = static_cast<uint8_t>(toSixBit(e.r).value_or(0));
        out[i * 3 + 1] = static_cast<uint8_t>(toSixBit(e.g).value_or(0));
        out[i * 3 + 2] = static_cast<uint8_t>(toSixBit(e.b).value_or(0));
    }
    return out;
}

}  // namespace assetconv
