// A picture being drawn: 320x400 colours, display values 0 to 1.
//
// The pictures are shown 320x400 on a 4:3 screen, so a pixel is 5/3 as wide
// as it is tall. Everything is drawn in screen units instead: x from 0 to 4,
// y from 0 to 3 (down), one unit the same length both ways.
#pragma once

#include <vector>

#include "vec3.h"

namespace picgen {

inline constexpr int pictureWidth = 320;
inline constexpr int pictureHeight = 400;
inline constexpr double screenWidth = 4.0;
inline constexpr double screenHeight = 3.0;

struct Canvas {
    std::vector<Vec3> pixels = std::vector<Vec3>(pictureWidth * pictureHeight);
    Vec3& at(int x, int y) { return pixels[static_cast<size_t>(y * pictureWidth + x)]; }
    const Vec3& at(int x, int y) const { return pixels[static_cast<size_t>(y * pictureWidth + x)]; }
};

// Screen units of a point inside pixel (x, y); (fx, fy) from 0 to 1 within it.
inline double screenX(int x, double fx) {
    return (x + fx) * screenWidth / pictureWidth;
}
inline double screenY(int y, double fy) {
    return (y + fy) * screenHeight / pictureHeight;
}

// Fills every pixel with the mean of n x n samples of `shade(sx, sy)`.
template <typename Shade>
void renderSupersampled(Canvas& canvas, int n, Shade shade) {
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            Vec3 sum;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    sum += shade(screenX(x, (i + 0.5) / n), screenY(y, (j + 0.5) / n), j * n + i);
                }
            }
            canvas.at(x, y) = sum * (1.0 / (n * n));
        }
    }
}

}  // namespace picgen
