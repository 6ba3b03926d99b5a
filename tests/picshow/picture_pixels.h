// Reading a pixel of a built-in picture back out of its planar halves.
#pragma once

#include <array>
#include <cstdint>

#include "picshow/pictures.h"

namespace picshow::test {

inline uint8_t pixelOf(const std::array<PlanarPicture, 2>& halves, int x, int y) {
    const PlanarPicture& half = halves[static_cast<size_t>(y / 200)];
    return half[static_cast<size_t>((x % 4) * 16000 + (y % 200) * 80 + x / 4)];
}

}  // namespace picshow::test
