// The scroller's window: 8 lines of 19 cells of 16x32 pixels, copied
// opaquely from the fontPlane into the draw page, into whatever planes the
// Map Mask enables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "endscroll/records.h"
#include "platform/machine.h"

namespace endscroll {

inline constexpr int firstGlyphCode = 30;
inline constexpr int glyphCount = 80;  // codes 30 to 109
inline constexpr int glyphsPerRow = 20;
inline constexpr uint16_t cellRowBytes = 1280;  // 32 rows of 40 bytes
inline constexpr uint16_t cellBytesAcross = 2;  // 16 pixels

// Entry c - 30: the fontPlane offset of the top-left byte of code c's cell.
constexpr std::array<uint16_t, glyphCount> makeGlyphTable() {
    std::array<uint16_t, glyphCount> table{};
    for (int k = 0; k < glyphCount; ++k) {
        table[static_cast<size_t>(k)] = static_cast<uint16_t>(cellRowBytes * (k / glyphsPerRow) +
                                                              cellBytesAcross * (k % glyphsPerRow));
    }
    return table;
}
inline constexpr std::array<uint16_t, glyphCount> GlyphTable = makeGlyphTable();

// The displacements of the two planes' windows from the page: the shadow
// lies 5 rows lower and 8 pixels (one byte) to the right.
inline constexpr uint16_t textDisplacement = 0;
inline constexpr uint16_t shadowDisplacement = 5 * rowBytes + 1;

// The fontPlane offset of the cell that shows `code`; a code outside the
// table shows as a space.
uint16_t glyphOffset(uint8_t code);

// EndText lines lineCount to lineCount + 7, moved up by scrollRow rows, at
// pages.drawOffset + displacement. Lines past the end of EndText are blank.
void drawTextWindow(pc::Machine& m, const EndScrollRecords& r, uint16_t displacement);
// The same window from another text of EndText's layout.
void drawTextWindow(pc::Machine& m, const EndScrollRecords& r, uint16_t displacement,
                    const EndTextLines& text);

// The bottom rows of the line above the window, where its shadow still
// reaches the page's top rows (scrollRow 0 to 4); blank above line 0. The
// window does not cover those rows, and without this they would keep what
// the page held two frames before.
void drawShadowAboveWindow(pc::Machine& m, const EndScrollRecords& r, const EndTextLines& text);

}  // namespace endscroll
