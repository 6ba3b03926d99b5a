#include "platform/host/frame_scaler.h"

#include <cstring>

namespace pc {

void scaleNearest(const uint8_t* src, int srcWidth, int srcHeight, std::vector<uint8_t>& dst,
                  int dstWidth, int dstHeight) {
    const auto dw = static_cast<size_t>(dstWidth);
    const auto dh = static_cast<size_t>(dstHeight);
    const auto sw = static_cast<size_t>(srcWidth);
    const auto sh = static_cast<size_t>(srcHeight);
    dst.resize(dw * dh * 3);
    // Each destination pixel takes the source pixel its centre falls in.
    std::vector<size_t> column(dw);
    for (size_t x = 0; x < dw; ++x) {
        column[x] = (2 * x + 1) * sw / (2 * dw) * 3;
    }
    for (size_t y = 0; y < dh; ++y) {
        const uint8_t* row = src + (2 * y + 1) * sh / (2 * dh) * sw * 3;
        uint8_t* out = dst.data() + y * dw * 3;
        for (size_t x = 0; x < dw; ++x) {
            std::memcpy(out + x * 3, row + column[x], 3);
        }
    }
}

}  // namespace pc
