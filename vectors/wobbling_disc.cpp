// The disc is built every frame in the scene's zeroed span table: one octant
// of the circle by additions only, mirrored into the rest by writing row ends,
// then resampled in height and width by the wobble.
#include "vectors/wobbling_disc.h"

#include <cstdint>

#include "kit/vga_registers.h"
#include "vectors/plane_spans.h"

namespace vectors {

namespace {

inline constexpr int32_t radius = 70;
inline constexpr int32_t centreRow = 100;
// The disc is centred between these two columns.
inline constexpr int32_t leftOfCentre = 159;
inline constexpr int32_t rightOfCentre = 160;
inline constexpr int32_t topRow = centreRow - radius;

void setHalfWidth(kit::SpanTable& spans, int32_t row, int32_t halfWidth) {
    const auto r = static_cast<size_t>(row);
    spans.left[r] = static_cast<int16_t>(leftOfCentre - halfWidth);
    spans.right[r] = static_cast<int16_t>(rightOfCentre + halfWidth);
}

struct OctantPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Walks the midpoint circle's octant from (0, 70) and hands each point on.
template <typename Visit>
void walkOctant(Visit&& visit) {
    int32_t x = 0;
    int32_t y = radius;
    int32_t d = 3 - 2 * radius;
    while (x < y) {
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            --y;
        }
        ++x;
        visit(OctantPoint{x, y});
    }
}

void buildCircle(kit::SpanTable& spans) {
    setHalfWidth(spans, centreRow, radius);
    walkOctant([&](OctantPoint p) {
        setHalfWidth(spans, centreRow + p.y, p.x);
        setHalfWidth(spans, centreRow - p.y, p.x);
    });
    walkOctant([&](OctantPoint p) {
        setHalfWidth(spans, centreRow + p.x, p.y);
        setHalfWidth(spans, centreRow - p.x, p.y);
    });
}

// A column scaled about column 160 by 70 / (70 + w), rounded toward 160.
int16_t squeezeColumn(int16_t column, int32_t w) {
    return static_cast<int16_t>((int32_t{column} - rightOfCentre) * radius / (radius + w) +
                                rightOfCentre);
}

}  // namespace

void drawWobblingDisc(pc::Machine& m, TileScene& scene) {
    kit::vga::setReadMapSelect(m, 2);
    kit::vga::setMapMask(m, 0x04);
    kit::SpanTable& spans = scene.tileSpans;
    DiscRows& rows = scene.discRows;
    buildCircle(spans);

    const int32_t w = scene.wobble;
    const int32_t lastRow = 2 * radius + 2 * w;
    for (int32_t k = 0; k <= lastRow; ++k) {
        const auto source = static_cast<size_t>(topRow + radius * k / (radius + w));
        const auto entry = static_cast<size_t>(k);
        rows.left[entry] = squeezeColumn(spans.left[source], w);
        rows.right[entry] = squeezeColumn(spans.right[source], w);
    }
    const uint16_t page = scene.tilePages.drawOffset;
    for (int32_t k = 0; k <= lastRow; ++k) {
        const auto rowStart = static_cast<uint16_t>((page + rowBytes * (topRow - w + k)) & 0xFFFF);
        const auto entry = static_cast<size_t>(k);
        writePlaneSpan(m, rowStart, rows.left[entry], rows.right[entry], scene.sceneOffset,
                       SpanMode::Fill);
    }
    spans = kit::SpanTable{};
    rows = DiscRows{};
}

}  // namespace vectors
