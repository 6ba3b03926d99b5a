// Bresenham's edge walk: each point of an edge goes into the row's span and
// onto the list of outline points.
#include "kit/edge_walk.h"
#include "kit/quad.h"

namespace kit {

namespace {

void recordPoint(KitQuad& quad, int32_t x, int32_t y) {
    if (!widenSpan(quad.spanTable, x, y)) {
        return;
    }
    // A full list drops further points rather than write past its end; the
    // show records at most 719 in a frame.
    EdgePointList& list = quad.edgePointList;
    const size_t used = list.length / 4u;
    if (used < list.points.size()) {
        list.points[used] = EdgePoint{static_cast<int16_t>(x), static_cast<uint16_t>(2 * y)};
        list.length = static_cast<uint16_t>(list.length + 4u);
    }
}

}  // namespace

void scanEdge(KitQuad& quad, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    walkEdge(x1, y1, x2, y2, quad.rowStep,
             [&quad](int32_t x, int32_t y) { recordPoint(quad, x, y); });
}

}  // namespace kit
