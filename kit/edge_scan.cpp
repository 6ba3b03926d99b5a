// Bresenham's edge walk: each point of an edge goes into the row's span and
// onto the list of outline points.
#include <cstdlib>
#include <utility>

#include "kit/quad.h"

namespace kit {

namespace {

inline constexpr int32_t rowCount = 200;

void recordPoint(KitQuad& quad, int32_t x, int32_t y) {
    if (y < 0 || y >= rowCount) {
        return;
    }
    SpanTable& spans = quad.spanTable;
    const auto row = static_cast<size_t>(y);
    const auto px = static_cast<int16_t>(x);  // the walk stays between two 16-bit ends
    if (spans.hits[row] == 0) {
        spans.left[row] = px;
        spans.right[row] = px;
    } else {
        if (px < spans.left[row]) {
            spans.left[row] = px;
        }
        if (px > spans.right[row]) {
            spans.right[row] = px;
        }
    }
    spans.hits[row] = static_cast<uint16_t>(spans.hits[row] + 1u);
    // A full list drops further points rather than write past its end; the
    // show records at most 719 in a frame.
    EdgePointList& list = quad.edgePointList;
    const size_t used = list.length / 4u;
    if (used < list.points.size()) {
        list.points[used] = EdgePoint{px, static_cast<uint16_t>(2 * y)};
        list.length = static_cast<uint16_t>(list.length + 4u);
    }
}

}  // namespace

void scanEdge(KitQuad& quad, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    // Walk from the end with the smaller x; with equal x, from the second end.
    if (x1 >= x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int32_t adx = std::abs(int32_t{x2} - x1);
    const int32_t ady = std::abs(int32_t{y2} - y1);
    const int32_t xstep = x2 > x1 ? 1 : 0;
    quad.rowStep = static_cast<int16_t>(y2 > y1 ? 1 : (y2 < y1 ? -1 : 0));
    const int32_t rowStep = quad.rowStep;
    int32_t x = x1;
    int32_t y = y1;
    if (ady <= adx) {
        int32_t e = 2 * ady - adx;
        for (int32_t i = 0; i <= adx; ++i) {
            recordPoint(quad, x, y);
            while (e > 0) {
                y += rowStep;
                e -= 2 * adx;
            }
            x += xstep;
            e += 2 * ady;
        }
    } else {
        int32_t e = 2 * adx - ady;
        for (int32_t i = 0; i <= ady; ++i) {
            recordPoint(quad, x, y);
            while (e > 0) {
                x += xstep;
                e -= 2 * ady;
            }
            y += rowStep;
            e += 2 * adx;
        }
    }
}

}  // namespace kit
