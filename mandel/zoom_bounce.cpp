// The scale's bounce: down by 5 a frame to 116, up by 5 to 261, and so on.
#include <cstdint>

#include "mandel/mandel.h"

namespace mandel {

namespace {

constexpr int32_t turnDownAt = 260;  // a scale this high or higher turns down
constexpr int32_t turnUpAt = 120;    // a scale this low or lower turns up
constexpr int32_t step = 5;

}  // namespace

void bounceZoom(MandelState& s) {
    s.zoomScale = static_cast<int32_t>(static_cast<uint32_t>(s.zoomScale) +
                                       static_cast<uint32_t>(s.zoomStep));
    if (s.zoomScale >= turnDownAt) {
        s.zoomStep = -step;
    }
    if (s.zoomScale <= turnUpAt) {
        s.zoomStep = step;
    }
}

}  // namespace mandel
