#include "endscroll/text_window.h"

#include "endscroll/assets.h"

namespace endscroll {

namespace {

constexpr uint8_t space = ' ';

// Column `column` of window line `windowLine` (-1 for the line above the
// window): EndText byte textOffset + 19 windowLine + column, or a space for
// a line before or past the text.
uint8_t textCode(const EndScrollRecords& r, const EndTextLines& text, int windowLine, int column) {
    const int line = r.lineCount + windowLine;
    if (line < 0 || line >= textLines) {
        return space;
    }
    return text[static_cast<size_t>(r.textOffset + textColumns * windowLine + column)];
}

// The window's top-left byte: one byte in from the page's left edge, moved
// up by scrollRow rows. 16-bit arithmetic, wrapping as the program's would.
uint16_t windowOrigin(const EndScrollRecords& r, uint16_t displacement) {
    return static_cast<uint16_t>(r.pages.drawOffset + displacement + 1 - rowBytes * r.scrollRow);
}

// Glyph rows [firstRow, 32) of `code`'s cell to `target` and on, 40 bytes a
// row: each row one 16-bit store of the cell's two bytes.
void copyCellRows(pc::Machine& m, const PlaneImage& font, uint8_t code, int firstRow,
                  uint16_t target) {
    const uint16_t glyph = glyphOffset(code);
    for (int row = firstRow; row < cellRows; ++row) {
        const size_t at = glyph + static_cast<size_t>(rowBytes * row);
        const auto word = static_cast<uint16_t>(font[at] | font[at + 1] << 8);
        m.write16(static_cast<uint16_t>(target + rowBytes * row), word);
    }
}

}  // namespace

uint16_t glyphOffset(uint8_t code) {
    if (code < firstGlyphCode || code >= firstGlyphCode + glyphCount) {
        code = space;
    }
    return GlyphTable[static_cast<size_t>(code - firstGlyphCode)];
}

void drawTextWindow(pc::Machine& m, const EndScrollRecords& r, uint16_t displacement) {
    drawTextWindow(m, r, displacement, EndText);
}

void drawTextWindow(pc::Machine& m, const EndScrollRecords& r, uint16_t displacement,
                    const EndTextLines& text) {
    const uint16_t origin = windowOrigin(r, displacement);
    for (int l = 0; l < windowLines; ++l) {
        for (int c = 0; c < textColumns; ++c) {
            const uint8_t code = textCode(r, text, l, c);
            const auto target =
                static_cast<uint16_t>(origin + cellRowBytes * l + cellBytesAcross * c);
            copyCellRows(m, r.fontPlane, code, 0, target);
        }
    }
}

void drawShadowAboveWindow(pc::Machine& m, const EndScrollRecords& r, const EndTextLines& text) {
    // Row `row` of the line above lands on page row row - 27 - scrollRow.
    constexpr int shadowRows = 5;
    const int firstRow = cellRows - shadowRows + r.scrollRow;
    if (firstRow >= cellRows) {
        return;
    }
    const auto origin = static_cast<uint16_t>(windowOrigin(r, shadowDisplacement) - cellRowBytes);
    for (int c = 0; c < textColumns; ++c) {
        const uint8_t code = textCode(r, text, -1, c);
        copyCellRows(m, r.fontPlane, code, firstRow,
                     static_cast<uint16_t>(origin + cellBytesAcross * c));
    }
}

}  // namespace endscroll
