// The backdrop being drawn: 320x200 colour indexes, one byte a pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace backdropgen {

inline constexpr int pictureWidth = 320;
inline constexpr int pictureHeight = 200;

// The only colours the part allows in its backdrop.
inline constexpr uint8_t ground = 1;  // dark purple, the window's first escape colour
inline constexpr uint8_t black = 0;
inline constexpr uint8_t orange = 62;
inline constexpr uint8_t yellow = 212;
inline constexpr uint8_t yellowToo = 213;  // the same yellow, kept for highlights

struct Picture {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(pictureWidth * pictureHeight, ground);
    bool inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < pictureWidth && y < pictureHeight;
    }
    void set(int x, int y, uint8_t colour) {
        if (inside(x, y)) {
            pixels[static_cast<size_t>(y * pictureWidth + x)] = colour;
        }
    }
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * pictureWidth + x)]; }
};

// A 4x4 ordered-dither threshold, 0 to 15: how a blend of two colours is
// spread over pixels when only whole colours exist.
inline int bayer4(int x, int y) {
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return m[y & 3][x & 3];
}

}  // namespace backdropgen
