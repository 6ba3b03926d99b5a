// The quad's fill, row by row through the Map Mask, and its dotted outline.
#include <algorithm>

#include "kit/quad.h"
#include "kit/vga_registers.h"

namespace kit {

namespace {

inline constexpr int32_t rowBytes = 80;
inline constexpr int32_t lastColumn = 319;
inline constexpr int32_t rowCount = 200;

uint16_t pixelAddress(uint16_t page, int32_t row, int32_t column) {
    return static_cast<uint16_t>((page + rowBytes * row + column / 4) & 0xFFFF);
}

// Writes columns left..right of one row: a partial group through a mask of
// its pixels, whole groups with Map Mask 0Fh, four at a time as 32-bit stores.
void fillRow(pc::Machine& m, const QuadColours& colours, uint16_t address, int32_t left,
             int32_t count) {
    const uint8_t colour = colours.fillColour;
    switch (left % 4) {
        case 1:
            if (count <= 2) {
                vga::setMapMask(m, count == 1 ? 0x02 : 0x06);
                m.write8(address, colour);
                return;
            }
            vga::setMapMask(m, 0x0E);
            m.write8(address++, colour);
            count -= 3;
            break;
        case 2:
            if (count == 1) {
                vga::setMapMask(m, 0x04);
                m.write8(address, colour);
                return;
            }
            vga::setMapMask(m, 0x0C);
            m.write8(address++, colour);
            count -= 2;
            break;
        case 3:
            vga::setMapMask(m, 0x08);
            m.write8(address++, colour);
            count -= 1;
            break;
        default:
            break;
    }
    vga::setMapMask(m, 0x0F);
    for (int32_t i = 0; i < count / 16; ++i) {
        m.write32(address, colours.fillPattern);
        address = static_cast<uint16_t>(address + 4u);
    }
    for (int32_t i = 0; i < (count / 4) % 4; ++i) {
        m.write8(address++, colour);
    }
    if (count % 4 != 0) {
        vga::setMapMask(m, static_cast<uint8_t>((1u << (count % 4)) - 1u));
        m.write8(address, colour);
    }
}

}  // namespace

void fillSpans(pc::Machine& m, KitQuad& quad, uint16_t slot) {
    const size_t e = cornerEntry(slot);
    int32_t top = rowCount;
    int32_t bottom = -1;
    for (const ProjectedCorner& c : quad.projectedQuad.corner) {
        top = std::min<int32_t>(top, c.y[e]);
        bottom = std::max<int32_t>(bottom, c.y[e]);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom + 1, rowCount);
    const SpanTable& spans = quad.spanTable;
    for (int32_t r = top; r < bottom; ++r) {
        const auto row = static_cast<size_t>(r);
        // A row the walk never reached, or whose span lies wholly off the
        // screen, has nothing to fill (no frame of the show has one).
        const int32_t left = std::max<int32_t>(spans.left[row], 0);
        const int32_t right = std::min<int32_t>(spans.right[row], lastColumn);
        if (spans.hits[row] == 0 || right < left) {
            continue;
        }
        fillRow(m, quad.quadColours, pixelAddress(quad.pages.drawOffset, r, left), left,
                right - left + 1);
    }
}

void plotEdgePoints(pc::Machine& m, KitQuad& quad) {
    EdgePointList& list = quad.edgePointList;
    const size_t used = std::min<size_t>(list.length / 4u, list.points.size());
    // Last appended first, as the list is walked down from its end.
    for (size_t i = used; i-- > 0;) {
        const EdgePoint& point = list.points[i];
        if (point.x < 0 || point.x > lastColumn) {
            continue;
        }
        vga::setMapMask(m, static_cast<uint8_t>(1u << (point.x % 4)));
        m.write8(pixelAddress(quad.pages.drawOffset, point.doubledRow / 2, point.x),
                 quad.outlineColour);
    }
    list.length = 0;
    quad.spanTable = SpanTable{};
}

}  // namespace kit
