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

// A 32-bit-per-pixel picture to draw into (a window's framebuffer): where
// each 8-bit channel sits in the pixel word.
struct Surface32 {
    uint8_t* pixels = nullptr;
    int pitch = 0;  // bytes per row
    int width = 0;
    int height = 0;
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Nearest-neighbour scales the RGB picture into `area` of the surface (which
// must lie inside it). Rows that repeat a source row are copied whole.
void scaleNearestInto(const uint8_t* src, int srcWidth, int srcHeight, const Surface32& surface,
                      const Area& area);

}  // namespace pc
