// One flat quad in 3-D: projection, Bresenham edge walk, plane-masked span
// fill and the dotted outline, on the unchained 320x200 layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/rotation.h"
#include "kit/types.h"
#include "platform/machine.h"

namespace kit {

struct FaceRecord {
    std::array<uint16_t, 4> vertexIndex{};
    std::array<uint16_t, 2> spare{};
    uint16_t readMapSelect = 0;
    uint16_t mapMask = 0;
};

struct ProjectedCorner {
    std::array<int16_t, 2> x{};  // one entry per page slot (0: page A, 1: page B)
    std::array<int16_t, 2> y{};
};
struct ProjectedQuad {
    std::array<ProjectedCorner, 4> corner{};
};

struct SpanTable {
    std::array<int16_t, 200> left{};
    std::array<int16_t, 200> right{};
    std::array<uint16_t, 200> hits{};
};

struct EdgePoint {
    int16_t x = 0;
    uint16_t doubledRow = 0;
};
struct EdgePointList {
    uint16_t length = 0;  // bytes in use, 4 a point
    std::array<EdgePoint, 1000> points{};
};

struct QuadColours {
    uint8_t fillColour = 0;
    uint32_t fillPattern = 0;
};

// The kit's quad: the records each quad-drawing program holds, with their
// load values; the program sets the vertices, the colours and the distance.
struct KitQuad {
    std::array<Vertex, 4> quadVertices{};
    std::array<Vertex, 4> rotatedQuad{};
    FaceRecord quadFace{{0, 2, 3, 1}, {0, 0}, 0, 2};
    ProjectedQuad projectedQuad{};
    QuadColours quadColours{};
    SpanTable spanTable{};
    EdgePointList edgePointList{};
    MotionRecord quadMotion{};
    int16_t quadDistance = 450;
    uint16_t quadHidden = 1;
    int16_t rowStep = 0;
    PageFlipState pages{};
    uint8_t backgroundColour = 0;
    uint8_t outlineColour = 0;
};

// The perspective every 3-D scene of the show uses: a point at depth d (its
// z, plus the eye's distance, plus the focal length) lands at
// focalLength * coordinate / d from the screen centre.
inline constexpr int32_t focalLength = 256;
inline constexpr int32_t screenCentreX = 160;
inline constexpr int32_t screenCentreY = 100;

// One axis of that, in 32 bits, the quotient truncated toward zero. The
// caller keeps the depth non-zero.
constexpr int32_t projectAxis(int32_t coordinate, int32_t depth, int32_t centre) {
    return focalLength * coordinate / depth + centre;
}

// The kit's page-B value of `pageSlot`, and the pages of its unchained layout.
inline constexpr uint16_t kitPageSlotB = 2;
inline constexpr uint16_t kitPageA = 0x0000;
inline constexpr uint16_t kitPageB = 0x3E80;

// The entry of each ProjectedCorner pair that a page slot (0 or 2) selects.
inline constexpr size_t cornerEntry(uint16_t pageSlot) {
    return (pageSlot >> 1) & 1u;
}

// The frame tail: clear, rotate, project, fill, outline (nothing while hidden).
void renderQuadFrame(pc::Machine& m, KitQuad& quad);
void projectQuad(KitQuad& quad);
void drawQuad(pc::Machine& m, KitQuad& quad);
void scanEdge(KitQuad& quad, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void fillSpans(pc::Machine& m, KitQuad& quad, uint16_t slot);
void plotEdgePoints(pc::Machine& m, KitQuad& quad);

}  // namespace kit
