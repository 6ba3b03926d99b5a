// The 8x16 font of text mode 03h, made for this machine (no ROM font).
#pragma once

#include <array>
#include <cstdint>

namespace pc {

// 256 glyphs indexed by code page 437 code, 16 dot rows each, one byte a row
// with bit 7 the leftmost of the 8 dots.
const std::array<std::array<uint8_t, 16>, 256>& textFont();

}  // namespace pc
