// The pictures and palettes the show is built with.
#pragma once

#include <array>
#include <cstdint>

#include "kit/types.h"
#include "picshow/assets/first_picture.h"
#include "picshow/assets/second_picture.h"
#include "picshow/hand_over_palette.h"

namespace picshow {

// 320x200 pixels plane after plane: block p (16000 bytes) holds the pixels
// with x mod 4 = p, 80 bytes a row; each block is one plane's content as is.
using PlanarPicture = std::array<uint8_t, 64000>;

inline constexpr size_t planeBlockBytes = 16000;

// Both pictures as upper and lower halves, in the order they are uploaded.
inline constexpr std::array<const PlanarPicture*, 4> pictureHalves = {
    &FirstPicture[0], &FirstPicture[1], &SecondPicture[0], &SecondPicture[1]};

}  // namespace picshow
