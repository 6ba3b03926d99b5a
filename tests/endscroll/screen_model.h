// What the end scroller's screen should show, worked out from the assets
// alone: the background's colours, and the text and its shadow as they stand
// in the scrolling text, independent of how the program copies them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "endscroll/assets.h"

namespace endscroll::test {

inline constexpr int screenWidth = 320;
inline constexpr int screenHeight = 200;

// Colour 3 for the figure (value 0), 2 for the field (value 1).
inline int backgroundColour(int pictureX, int pictureY) {
    const uint8_t v = BackgroundPicture[static_cast<size_t>(pictureY * screenWidth + pictureX)];
    return 3 - (v & 3);
}

// Whether FontPicture has ink at pixel (x, y) of the cell of `code`.
inline bool glyphInk(uint8_t code, int x, int y) {
    const int k = code - 30;
    const int px = 16 * (k % 20) + x;
    const int py = 32 * (k / 20) + y;
    return FontPicture[static_cast<size_t>(py * screenWidth + px)] != 0;
}

// Ink of the end text laid out as one tall strip: column x (0 to 303) of
// strip row y, line y / 32. Nothing stands above line 0 or below line 66.
inline bool textInk(int x, int y) {
    if (y < 0 || y >= 67 * 32) {
        return false;
    }
    const uint8_t code = EndText[static_cast<size_t>(19 * (y / 32) + x / 16)];
    return glyphInk(code, x % 16, y % 32);
}

// The colour of screen pixel (x, y) of a page drawn by scroller frame n
// (n < 0: a page without text). The text stands from pixel 8 with strip row
// n on screen row 0; the shadow 8 pixels right and 5 rows lower.
inline int scrollerColour(int n, int x, int y) {
    int colour = backgroundColour(x, y);
    if (n < 0) {
        return colour;
    }
    if (x >= 8 && x <= 311 && textInk(x - 8, y + n)) {
        colour += 4;
    }
    if (x >= 16 && textInk(x - 16, y - 5 + n)) {
        colour += 8;
    }
    return colour;
}

// Assemble-in frame k: k rows of the top half above the gap, k rows of the
// bottom half below it; colour 0 between.
inline int assembleColour(int k, int x, int y) {
    if (y < k) {
        return backgroundColour(x, 100 - k + y);
    }
    if (y >= 200 - k) {
        return backgroundColour(x, y - 100 + k);
    }
    return 0;
}

}  // namespace endscroll::test
