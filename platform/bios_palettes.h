// The DAC contents the video BIOS loads with each mode, computed from their
// rules (6-bit R, G, B per entry).
#pragma once

#include <array>
#include <cstdint>

namespace pc {

using DacTable = std::array<uint8_t, 768>;

// 03h: 64 entries in the EGA's rgbRGB layout (bits 5-3 one third, bits 2-0
// two thirds of red, green, blue); entries 64-255 black.
DacTable textModeDac();
// 0Dh: 64 entries in CGA style: bits 2-0 blue, green, red at two thirds,
// bit 4 intensity adding one third, colour 6 brown; 64-255 black.
DacTable cgaStyleDac();
// 13h: the 16 colours, a 16-step grey ramp, nine rings of 24 hues (three
// intensities by three saturations), eight black.
DacTable mode13Dac();

}  // namespace pc
