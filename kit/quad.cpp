// The quad's frame tail and its perspective projection.
#include "kit/quad.h"

#include <algorithm>
#include <limits>

#include "kit/display.h"

namespace kit {

namespace {

int16_t saturate16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// projectAxis in 16 bits. A depth at or behind the eye is taken as 1 and a
// quotient beyond 16 bits is saturated: the walk, fill and plot then keep
// such a corner's drawing inside the page.
int16_t projectAxisSaturated(int16_t coordinate, int32_t depth, int32_t centre) {
    const int64_t quotient = int64_t{focalLength} * coordinate / std::max(depth, int32_t{1});
    return saturate16(int64_t{saturate16(quotient)} + centre);
}

}  // namespace

void projectQuad(KitQuad& quad) {
    const size_t entry = cornerEntry(quad.pages.pageSlot);
    for (size_t k = 0; k < 4; ++k) {
        const Vertex& v = quad.rotatedQuad[quad.quadFace.vertexIndex[k] & 3u];
        const int16_t depth = static_cast<int16_t>(
            static_cast<uint16_t>((v.z + focalLength + quad.quadDistance) & 0xFFFF));
        quad.projectedQuad.corner[k].x[entry] = projectAxisSaturated(v.x, depth, screenCentreX);
        quad.projectedQuad.corner[k].y[entry] = projectAxisSaturated(v.y, depth, screenCentreY);
    }
}

void drawQuad(pc::Machine& m, KitQuad& quad) {
    const size_t e = cornerEntry(quad.pages.pageSlot);
    const auto& c = quad.projectedQuad.corner;
    for (size_t k = 0; k < 4; ++k) {
        const size_t next = (k + 1) % 4;
        scanEdge(quad, c[k].x[e], c[k].y[e], c[next].x[e], c[next].y[e]);
    }
    fillSpans(m, quad, quad.pages.pageSlot);
}

void renderQuadFrame(pc::Machine& m, KitQuad& quad) {
    if (quad.quadHidden != 0) {
        return;
    }
    clearDrawPage(m, quad.pages.drawOffset, quad.backgroundColour);
    rotateVertices(quad.quadVertices.data(), quad.quadVertices.size(), quad.quadMotion,
                   quad.rotatedQuad.data());
    projectQuad(quad);
    drawQuad(m, quad);
    plotEdgePoints(m, quad);
}

}  // namespace kit
