// Nearest-neighbour resampling of an RGB picture, for a video stream that
// must keep one size while the adapter switches between 640- and 720-dot
// modes.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

// Resamples `src` (srcWidth x srcHeight) into `dst` (dstWidth x dstHeight),
// resizing `dst` as needed. Sizes must be positive.
void scaleNearest(const uint8_t* src, int srcWidth, int srcHeight, std::vector<uint8_t>& dst,
                  int dstWidth, int dstHeight);

}  // namespace pc
