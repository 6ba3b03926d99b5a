// The backdrop's lettering: a 5x7 block font of the show's own, each cell
// drawn as a block of pixels, outer corners chamfered so the letters read
// rounded at large sizes.
#pragma once

#include <functional>
#include <string_view>

#include "picture.h"

namespace backdropgen {

struct TextStyle {
    int cellWidth = 2;   // pixels a font cell is wide
    int cellHeight = 2;  // and tall
    int shadowX = 1;     // offset of the black shadow
    int shadowY = 1;
    bool outline = false;  // a black rim of one pixel round the face
    // The face colour at a pixel, given its place in the glyph's height (0 at
    // the top, 1 at the bottom).
    std::function<uint8_t(int x, int y, double v)> face;
};

// Width in pixels of a line of text in this style.
int textWidth(std::string_view text, const TextStyle& style);

// Capitals, digits, blanks and a few marks; left edge at x, top at y.
void drawText(Picture& picture, std::string_view text, int x, int y, const TextStyle& style);

// Centred on the picture.
void drawCentredText(Picture& picture, std::string_view text, int y, const TextStyle& style);

}  // namespace backdropgen
