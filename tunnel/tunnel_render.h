// Depth shading and the tunnel renderer: each window cell shows the smoke
// texel at its table angle and depth, moved by the scroll word, darkened
// with distance through the ShadeTable.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "tunnel/records.h"

namespace tunnel {

// Entry 128r + c holds floor(c * r / 256).
void buildShadeTable(TunnelRecords& r);

// The colour of one cell for its table word: the texel at the word plus the
// scroll word (one 16-bit addition), from ShadeTable row 2 (v >> 1).
inline uint8_t shadeCell(const uint8_t* texture, const uint8_t* shade, uint16_t word,
                         uint16_t scroll) {
    const uint8_t texel = texture[static_cast<uint16_t>((word + scroll) & 0xFFFF)];
    return shade[((word >> 1) & 0xFF00) | texel];
}
inline uint8_t tunnelCellColour(const TunnelRecords& r, uint16_t word, uint16_t scroll) {
    return shadeCell(r.smokeTexture.data(), r.shadeTable.data(), word, scroll);
}

// Redraws the whole 160x160 window (screen x 80-239, y 20-179) into
// tunnelPages.drawOffset, plane by plane; leaves the Map Mask at 08h.
void renderTunnel(pc::Machine& m, const TunnelRecords& r);

}  // namespace tunnel
