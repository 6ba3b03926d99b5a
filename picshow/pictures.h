// The pictures and palettes the show is built with.
#pragma once

#include <array>
#include <cstdint>

#include "kit/types.h"
#include "picshow/assets/first_picture.h"
#include "picshow/assets/second_picture.h"

namespace picshow {

// 320x200 pixels plane after plane: block p (16000 bytes) holds the pixels
// with x mod 4 = p, 80 bytes a row; each block is one plane's content as is.
using PlanarPicture = std::array<uint8_t, 64000>;

inline constexpr size_t planeBlockBytes = 16000;

// Both pictures as upper and lower halves, in the order they are uploaded.
inline constexpr std::array<const PlanarPicture*, 4> pictureHalves = {
    &FirstPicture[0], &FirstPicture[1], &SecondPicture[0], &SecondPicture[1]};

// PicturePalette with entry 254 white, the palette the show ends in. No pixel
// of the second picture has colour 254, so the change never shows on it.
constexpr kit::Palette makeHandOverPalette(const kit::Palette& picture) {
    kit::Palette palette = picture;
    palette[254 * 3 + 0] = 63;
    palette[254 * 3 + 1] = 63;
    palette[254 * 3 + 2] = 63;
    return palette;
}

inline constexpr kit::Palette HandOverPalette = makeHandOverPalette(PicturePalette);

}  // namespace picshow
