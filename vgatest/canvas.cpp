/*
 * Draws rectangles, outlines and text through `fillRect` and so through `set`, which drops pixels
 * outside the picture, so shapes may overlap its edges.
 */
#include "vgatest/canvas.h"

#include "platform/text_font.h"

namespace vgatest {

void Canvas::fillRect(int x, int y, int w, int h, uint8_t c) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            set(i, j, c);
        }
    }
}

void Canvas::frameRect(int x, int y, int w, int h, uint8_t c) {
    fillRect(x, y, w, 1, c);
    fillRect(x, y + h - 1, w, 1, c);
    fillRect(x, y, 1, h, c);
    fillRect(x + w - 1, y, 1, h, c);
}

void Canvas::drawText(std::string_view text, int x, int y, int scale, uint8_t c) {
    const auto& font = pc::textFont();
    for (const char ch : text) {
        // The cast keeps character codes above 127 from becoming negative indexes.
        const auto& glyph = font[static_cast<uint8_t>(ch)];
        for (int row = 0; row < 16; ++row) {
            for (int dot = 0; dot < 8; ++dot) {
                // Bit 7 is the leftmost dot.
                if (((glyph[static_cast<size_t>(row)] >> (7 - dot)) & 1) != 0) {
                    fillRect(x + dot * scale, y + row * scale, scale, scale, c);
                }
            }
        }
        // Every character advances one cell, line breaks included; text does not wrap.
        x += 8 * scale;
    }
}

}  // namespace vgatest
