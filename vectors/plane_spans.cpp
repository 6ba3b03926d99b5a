// The bit-plane edge walk, span writer and quad fills.
#include "vectors/plane_spans.h"

#include <algorithm>

#include "kit/display.h"
#include "kit/edge_walk.h"
#include "kit/vga_registers.h"

namespace vectors {

namespace {

inline constexpr int32_t shownBytes = 40;
inline constexpr int32_t lastColumn = 319;
inline constexpr int32_t bandSplitRow = 100;

// Sets or clears the bits of `mask` in one byte of the selected plane.
void applyMask(pc::Machine& m, uint16_t address, uint8_t mask, SpanMode mode) {
    if (mode == SpanMode::Fill) {
        kit::orByte(m, address, mask);
    } else {
        kit::andByte(m, address, static_cast<uint8_t>(~mask));
    }
}

struct RowRange {
    int32_t top = 0;
    int32_t bottom = 0;  // one past the last row
};

// Rows from the highest to the lowest corner, clipped to the span table: corners at -5, 40, 40 and
// 90 give rows 0 to 90. A quad wholly above or below it gives bottom <= top, so the callers' loops
// do not run.
RowRange quadRows(const std::array<int16_t, 4>& cornerY) {
    const auto [low, high] = std::minmax_element(cornerY.begin(), cornerY.end());
    return RowRange{std::max<int32_t>(*low, 0), std::min<int32_t>(*high + 1, kit::spanRows)};
}

// One row of a quad: its span clamped to the shown columns. A row the walk
// never reached or that lies wholly off the screen is skipped (the scenes
// never make one).
void writeQuadRow(pc::Machine& m, const kit::SpanTable& spans, int32_t r, uint16_t drawOffset,
                  int16_t offset, SpanMode mode) {
    const auto row = static_cast<size_t>(r);
    // Clamped before the offset is added, so a moved quad is cut at its own columns 0 and 319;
    // with offset 320 it lands entirely in the hidden bytes 40 to 79.
    const int32_t left = std::max<int32_t>(spans.left[row], 0);
    const int32_t right = std::min<int32_t>(spans.right[row], lastColumn);
    if (spans.hits[row] == 0 || right < left) {
        return;
    }
    const auto rowStart = static_cast<uint16_t>((drawOffset + rowBytes * r) & 0xFFFF);
    writePlaneSpan(m, rowStart, static_cast<int16_t>(left), static_cast<int16_t>(right), offset,
                   mode);
}

// Plane 1 as a number for reading and as a bit for writing. Both must change together: a partly
// covered byte is read, masked and written back, and would otherwise carry plane 0's bits into
// plane 1.
void selectLowerBand(pc::Machine& m) {
    kit::vga::setReadMapSelect(m, 1);
    kit::vga::setMapMask(m, 0x02);
}

}  // namespace

// Only widens rows, and nothing here empties the table: a quad's edges all go into one table
// before it is filled or cut.
void scanPlaneEdge(kit::SpanTable& spans, int16_t& rowStep, int16_t x1, int16_t y1, int16_t x2,
                   int16_t y2) {
    kit::walkEdge(x1, y1, x2, y2, rowStep,
                  [&spans](int32_t x, int32_t y) { kit::widenSpan(spans, x, y); });
}

void storeShownBytes(pc::Machine& m, uint16_t page, int32_t first, int32_t last, uint32_t value) {
    for (int32_t row = first; row < last; ++row) {
        const auto start = static_cast<uint16_t>((page + rowBytes * row) & 0xFFFF);
        for (int32_t i = 0; i < shownBytes; i += 4) {
            m.write32(static_cast<uint16_t>(start + i), value);
        }
    }
}

void writePlaneSpan(pc::Machine& m, uint16_t rowStart, int16_t left, int16_t right, int16_t offset,
                    SpanMode mode) {
    // At least 1, since writeQuadRow drops spans whose right end lies before the left.
    const int32_t n = int32_t{right} - left + 1;
    const int32_t column = int32_t{left} + offset;
    auto address = static_cast<uint16_t>((rowStart + (column >> 3)) & 0xFFFF);
    const int32_t s = column & 7;
    const int32_t k = 8 - s;
    // The span ends inside its first byte: 3 columns from column 10 give s = 2 and mask 3Fh & ~07h
    // = 38h. A span that exactly reaches the byte's end goes on below with nothing remaining.
    if (n < k) {
        const auto mask = static_cast<uint8_t>((0xFFu >> s) & ~(0xFFu >> (s + n)));
        applyMask(m, address, mask, mode);
        return;
    }
    applyMask(m, address, static_cast<uint8_t>(0xFFu >> s), mode);
    address = static_cast<uint16_t>(address + 1u);
    const int32_t remaining = n - k;
    // Whole bytes take every bit of the span: stored outright, no read.
    const int32_t wholeBytes = remaining >> 3;
    const uint8_t whole = mode == SpanMode::Fill ? 0xFF : 0x00;
    for (int32_t i = 0; i < (wholeBytes >> 2); ++i) {
        m.write32(address, uint32_t{whole} * 0x01010101u);
        address = static_cast<uint16_t>(address + 4u);
    }
    for (int32_t i = 0; i < (wholeBytes & 3); ++i) {
        m.write8(address, whole);
        address = static_cast<uint16_t>(address + 1u);
    }
    // Columns left in the last byte, taken from its high bits: columns 5 to 30 write 07h, two
    // whole bytes, then t = 7 and mask FEh. At 0 the next byte is not touched.
    const int32_t t = remaining & 7;
    if (t != 0) {
        applyMask(m, address, static_cast<uint8_t>((0xFF00u >> t) & 0xFFu), mode);
    }
}

void fillPlaneSpans(pc::Machine& m, const std::array<int16_t, 4>& cornerY,
                    const kit::SpanTable& spans, uint16_t drawOffset, int16_t offset) {
    const RowRange rows = quadRows(cornerY);
    for (int32_t r = rows.top; r < rows.bottom; ++r) {
        writeQuadRow(m, spans, r, drawOffset, offset, SpanMode::Fill);
    }
}

void cutPlaneSpans(pc::Machine& m, const std::array<int16_t, 4>& cornerY,
                   const kit::SpanTable& spans, uint16_t drawOffset, int16_t offset) {
    const RowRange rows = quadRows(cornerY);
    // A quad starting at row 100 or lower never passes the switch in the loop. Plane 1 stays
    // selected on return, so the caller selects plane 0 again before the next cut.
    if (rows.top >= bandSplitRow) {
        selectLowerBand(m);
    }
    for (int32_t r = rows.top; r < rows.bottom; ++r) {
        if (r == bandSplitRow && rows.top < bandSplitRow) {
            selectLowerBand(m);
        }
        writeQuadRow(m, spans, r, drawOffset, offset, SpanMode::Cut);
    }
}

}  // namespace vectors
