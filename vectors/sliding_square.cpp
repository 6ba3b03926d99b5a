// The square is always projected about the screen centre; the slide is only
// the offset added to its spans, which pushes them into the hidden half of
// the 640-pixel rows.
#include "vectors/sliding_square.h"

#include "kit/quad.h"
#include "kit/vga_registers.h"
#include "vectors/plane_spans.h"

namespace vectors {

namespace {

// 80 bytes for each of 200 rows: 640 pixels at eight to the byte, hidden half included.
inline constexpr uint32_t pageBytes = 16000;

}  // namespace

void clearSquareLayer(pc::Machine& m, const SquareScene& square) {
    kit::vga::setMapMask(m, 0x04);
    const uint16_t page = square.squarePages.drawOffset;
    for (uint32_t i = 0; i < pageBytes; i += 4) {
        m.write32(static_cast<uint16_t>(page + i), 0);
    }
}

// Reads `rotatedSquare`, so the vertices must be rotated first. Only the draw page's entry is
// written; the corners kept for the other page stay as they were.
void projectSquare(SquareScene& square) {
    const size_t e = kit::cornerEntry(square.squarePages.pageSlot);
    for (size_t k = 0; k < 4; ++k) {
        // The mask holds the index to the four vertices: 5 would read vertex 1.
        const kit::Vertex& v = square.rotatedSquare[square.squareFace.vertexIndex[k] & 3u];
        const int32_t depth = int32_t{v.z} + kit::focalLength + square.squareDistance;
        kit::ProjectedCorner& corner = square.projectedSquare.corner[k];
        corner.x[e] = static_cast<int16_t>(kit::projectAxis(v.x, depth, kit::screenCentreX));
        corner.y[e] = static_cast<int16_t>(kit::projectAxis(v.y, depth, kit::screenCentreY));
    }
}

void drawSquare(pc::Machine& m, SquareScene& square) {
    const size_t e = kit::cornerEntry(square.squarePages.pageSlot);
    const auto& c = square.projectedSquare.corner;
    for (size_t k = 0; k < 4; ++k) {
        // Corner 3 joins back to corner 0, which closes the outline before anything is filled.
        const size_t next = (k + 1) % 4;
        scanPlaneEdge(square.squareSpans, square.rowStep, c[k].x[e], c[k].y[e], c[next].x[e],
                      c[next].y[e]);
    }
    kit::vga::setReadMapSelect(m, static_cast<uint8_t>(square.squareFace.readMapSelect));
    kit::vga::setMapMask(m, static_cast<uint8_t>(square.squareFace.mapMask));
    const std::array<int16_t, 4> cornerY{c[0].y[e], c[1].y[e], c[2].y[e], c[3].y[e]};
    fillPlaneSpans(m, cornerY, square.squareSpans, square.squarePages.drawOffset,
                   square.squareOffset);
    // The next frame scans into the same table, and row ends left from this angle would mix with
    // its edges.
    square.squareSpans = kit::SpanTable{};
}

// The pages must be flipped beforehand: the clear and the fill use `drawOffset`, the corner entry
// `pageSlot`, and both have to mean the same page throughout the frame.
void drawSquareFrame(pc::Machine& m, SquareScene& square, const kit::SineTable& sines) {
    clearSquareLayer(m, square);
    kit::buildRotationMatrix(square.squareMotion, sines);
    kit::rotateVertices(square.squareVertices.data(), square.squareVertices.size(),
                        square.squareMotion, square.rotatedSquare.data());
    projectSquare(square);
    drawSquare(m, square);
}

}  // namespace vectors
