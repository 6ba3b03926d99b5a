// Everything the hidden part works on, with its load values. One instance is
// made when the program starts; the backdrop, the palette and the message are
// constant data beside it.
#pragma once

#include <cstdint>

namespace mandel {

// The iteration's working values, all signed 32-bit, in raw units where
// 16384 / zoomScale of them make one unit of the complex plane.
struct MandelState {
    int32_t zReal = 0;
    int32_t zImag = 0;
    int32_t zRealSquared = 0;
    int32_t zImagSquared = 0;
    int32_t cReal = 0;  // the sample's column value - 200
    int32_t cImag = 0;  // the sample's row value - 100
    int32_t zoomScale = 256;
    int32_t zoomStep = -5;  // added to zoomScale after each frame
};

struct MandelRecords {
    MandelState mandelState;
};

}  // namespace mandel
