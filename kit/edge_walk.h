// Bresenham's edge walk and the span widening it feeds, shared by the kit's
// quad and the vector part's bit-plane fills.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "kit/quad.h"

namespace kit {

inline constexpr int32_t spanRows = 200;

// Widens row y's span to take in x; false (and nothing kept) for a row off
// the page.
inline bool widenSpan(SpanTable& spans, int32_t x, int32_t y) {
    if (y < 0 || y >= spanRows) {
        return false;
    }
    const auto row = static_cast<size_t>(y);
    const auto px = static_cast<int16_t>(x);  // the walk stays between two 16-bit ends
    if (spans.hits[row] == 0) {
        spans.left[row] = px;
        spans.right[row] = px;
    } else {
        spans.left[row] = std::min(spans.left[row], px);
        spans.right[row] = std::max(spans.right[row], px);
    }
    spans.hits[row] = static_cast<uint16_t>(spans.hits[row] + 1u);
    return true;
}

// Walks the edge with x never decreasing (with equal x, from the second
// end), calling point(x, y) for each of its points; rowStep is left at the
// edge's row direction (-1, 0 or 1).
template <typename Point>
void walkEdge(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& rowStep, Point&& point) {
    if (x1 >= x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int32_t adx = std::abs(int32_t{x2} - x1);
    const int32_t ady = std::abs(int32_t{y2} - y1);
    const int32_t xstep = x2 > x1 ? 1 : 0;
    rowStep = static_cast<int16_t>(y2 > y1 ? 1 : (y2 < y1 ? -1 : 0));
    const int32_t ystep = rowStep;
    int32_t x = x1;
    int32_t y = y1;
    if (ady <= adx) {
        int32_t e = 2 * ady - adx;
        for (int32_t i = 0; i <= adx; ++i) {
            point(x, y);
            while (e > 0) {
                y += ystep;
                e -= 2 * adx;
            }
            x += xstep;
            e += 2 * ady;
        }
    } else {
        int32_t e = 2 * adx - ady;
        for (int32_t i = 0; i <= ady; ++i) {
            point(x, y);
            while (e > 0) {
                x += xstep;
                e -= 2 * ady;
            }
            y += ystep;
            e += 2 * adx;
        }
    }
}

}  // namespace kit
