// A picture drawn in plain memory first, one colour byte a pixel, then
// copied into video memory by the layout that shows it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vgatest {

struct Canvas {
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            pixels[static_cast<size_t>(y) * width + x] = c;
        }
    }
    void fillRect(int x, int y, int w, int h, uint8_t c);
    // A one-pixel outline.
    void frameRect(int x, int y, int w, int h, uint8_t c);
    // Text in the machine's 8x16 font, each dot `scale` pixels square.
    void drawText(std::string_view text, int x, int y, int scale, uint8_t c);

    int width;
    int height;
    std::vector<uint8_t> pixels;
};

}  // namespace vgatest
