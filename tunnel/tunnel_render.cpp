#include "tunnel/tunnel_render.h"

#include "kit/display.h"
#include "kit/vga_registers.h"

namespace tunnel {

namespace {

constexpr int rowBytes = 80;
constexpr int windowTop = 20;       // screen row of cell row 0
constexpr int windowLeftByte = 20;  // byte of screen x 80 within a row
constexpr int writesPerRow = 10;    // 40 cells of one plane, four a store

}  // namespace

void buildShadeTable(TunnelRecords& r) {
    for (int row = 0; row < 256; ++row) {
        for (int column = 0; column < 128; ++column) {
            r.shadeTable[static_cast<size_t>(row * 128 + column)] =
                static_cast<uint8_t>((column * row) >> 8);
        }
    }
}

void renderTunnel(pc::Machine& m, const TunnelRecords& r) {
    const uint16_t scroll = textureScroll(r);
    const uint8_t* const texture = r.smokeTexture.data();
    const uint8_t* const shade = r.shadeTable.data();
    const auto colour = [=](uint16_t word) -> uint8_t {
        return shadeCell(texture, shade, word, scroll);
    };
    const uint16_t windowStart =
        static_cast<uint16_t>(r.tunnelPages.drawOffset + rowBytes * windowTop + windowLeftByte);
    // Plane-major: the Map Mask changes four times a frame, and every store
    // carries four cells of one plane (cells X, X + 4, X + 8, X + 12).
    for (int plane = 0; plane < 4; ++plane) {
        kit::vga::setMapMask(m, static_cast<uint8_t>(1u << plane));
        const uint16_t* words = r.tunnelTable.data() + plane;
        uint16_t rowStart = windowStart;
        for (int y = 0; y < windowSize; ++y) {
            for (int k = 0; k < writesPerRow; ++k) {
                const uint16_t* const w = words + 16 * k;
                m.write32(
                    static_cast<uint16_t>(rowStart + 4 * k),
                    kit::packFourBytes(colour(w[0]), colour(w[4]), colour(w[8]), colour(w[12])));
            }
            words += windowSize;
            rowStart = static_cast<uint16_t>(rowStart + rowBytes);
        }
    }
}

}  // namespace tunnel
