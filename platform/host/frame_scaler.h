// Resampling of RGB pictures: nearest neighbour for a video stream that must
// keep one size while the adapter switches between 640- and 720-dot modes,
// and sharp bilinear for the window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/window_geometry.h"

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

// One destination pixel's view along one axis of the source: a blend of two
// source pixels, `weight` / 256 of the second (the first alone at 0).
struct ScaleTap {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t weight = 0;  // 0 to 255
    bool operator==(const ScaleTap&) const = default;
};

// "Sharp bilinear" along one axis: the source is first enlarged by the
// largest whole factor that fits the destination (at least 1), pixel by
// pixel, and that is then scaled to the destination with linear filtering.
// Whole multiples come out exact; otherwise only the dots where one source
// pixel meets the next are blended, so rows stay even and edges stay crisp.
int sharpPrescale(int source, int destination);
// The taps of each destination pixel, pixel centres mapped to pixel centres
// and the edges held. Sizes must be positive.
std::vector<ScaleTap> sharpTaps(int source, int destination);

// Sharp-bilinear scaling of RGB frames into a window's framebuffer. Keeps
// its tables and row buffers from one frame to the next.
class SharpScaler {
  public:
    // Scales the RGB picture (srcWidth x srcHeight) into `area` of the
    // surface, which must lie inside it; nothing outside the area changes.
    void scaleInto(const uint8_t* src, int srcWidth, int srcHeight, const Surface32& surface,
                   const Area& area);

  private:
    const uint8_t* scaledRow(const uint8_t* src, uint32_t row);

    int srcWidth_ = 0;
    int srcHeight_ = 0;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    bool sameColumns_ = false;  // every column maps to itself
    std::vector<ScaleTap> columns_;
    std::vector<ScaleTap> rows_;
    // Source rows scaled to the area's width, an even row in slot 0 and an
    // odd one in slot 1: a blend always takes two neighbouring rows.
    std::vector<uint8_t> scaled_[2];
    int64_t scaledFrom_[2] = {-1, -1};
    std::vector<uint8_t> blended_;
};

}  // namespace pc
