// The records of the vector part's second phase (square, dot cloud, tile
// scene, wobbling disc, closing wipe), with their load values.
#pragma once

#include <array>
#include <cstdint>

#include "kit/quad.h"
#include "kit/rotation.h"
#include "kit/types.h"

namespace vectors {

// ---- square scene ------------------------------------------------------

inline kit::MotionRecord squareMotionAtLoad() {
    kit::MotionRecord motion;
    motion.stepB = -2;  // turns anticlockwise while it slides in
    motion.angleB = 320;
    return motion;
}

// Colours are plane bits: plane 0 = 1, 1 = 2, 2 = 4, 3 = 8; mode 0Dh shows
// colours 8 to 15 through DAC entries 16 to 23.
constexpr kit::Palette24 squareScenePaletteAtLoad() {
    kit::Palette24 p{};
    constexpr std::array<std::array<uint8_t, 4>, 15> kEntries{{
        {1, 10, 10, 30},   // upper band
        {2, 7, 7, 20},     // lower band
        {3, 7, 7, 20},     // both bands (never drawn)
        {4, 30, 30, 40},   // square alone (hidden half only)
        {5, 2, 2, 11},     // square over the upper band
        {6, 1, 1, 8},      // square over the lower band
        {7, 7, 7, 20},     // not drawn
        {16, 32, 32, 42},  // dot alone or over a band
        {17, 32, 32, 42},
        {18, 32, 32, 42},
        {19, 32, 32, 42},
        {20, 53, 53, 53},  // dot over the square alone (hidden half only)
        {21, 8, 8, 8},     // dot over the square, upper band: brightened by the cloud
        {22, 8, 8, 8},     // dot over the square, lower band: brightened with 21
        {23, 53, 53, 53},  // all four planes (never drawn)
    }};
    for (const auto& e : kEntries) {
        for (size_t c = 0; c < 3; ++c) {
            p[e[0] * 3u + c] = e[c + 1];
        }
    }
    return p;
}

struct SquareScene {
    std::array<kit::Vertex, 4> squareVertices{{
        {-600, -600, 600, 0},
        {600, -600, 600, 0},
        {-600, 600, 600, 0},
        {600, 600, 600, 0},
    }};
    std::array<kit::Vertex, 4> rotatedSquare{};
    // Corners in drawing order around the square; plane 2 for reading and writing.
    kit::FaceRecord squareFace{{0, 1, 3, 2}, {0, 1}, 2, 0x04};
    kit::ProjectedQuad projectedSquare{};
    kit::SpanTable squareSpans{};
    int16_t rowStep = 0;
    kit::PageFlipState squarePages{};
    kit::MotionRecord squareMotion = squareMotionAtLoad();
    int16_t squareDistance = 1200;
    int16_t squareOffset = 320;
    // Counts the iterations of the dot cloud's steps and the slide out.
    uint16_t squareCounter = 0;
    kit::Palette24 squareScenePalette = squareScenePaletteAtLoad();
};

// ---- dot cloud -------------------------------------------------------------

// Where a dot was plotted last, and the AND mask that takes it out again.
struct TrailEntry {
    uint16_t offset = 0;
    uint16_t eraseMask = 0;
};

inline kit::MotionRecord dotCloudMotionAtLoad() {
    kit::MotionRecord motion;
    motion.stepA = 2;
    motion.stepC = 1;
    motion.stepB = 3;
    return motion;
}

constexpr int kDotCount = 2000;

struct DotCloudScene {
    kit::MotionRecord dotCloudMotion = dotCloudMotionAtLoad();
    int16_t dotDistance = 26000;
    // The bit of column x within its byte, for x mod 8 = 0..7.
    std::array<uint16_t, 8> dotMasks{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    std::array<TrailEntry, kDotCount> dotTrail{};
};

// ---- tile scene and wobbling disc -----------------------------------------

// Six 150x150 tiles on the faces of a cube, 847 units from its centre.
constexpr std::array<kit::Vertex, 24> tileCornersAtLoad() {
    return {{
        {-75, -75, 847, 0},  {75, -75, 847, 0},  {-75, 75, 847, 0},  {75, 75, 847, 0},
        {-75, -75, -847, 0}, {75, -75, -847, 0}, {-75, 75, -847, 0}, {75, 75, -847, 0},
        {-75, -847, -75, 0}, {75, -847, -75, 0}, {-75, -847, 75, 0}, {75, -847, 75, 0},
        {-75, 847, -75, 0},  {75, 847, -75, 0},  {-75, 847, 75, 0},  {75, 847, 75, 0},
        {-847, -75, -75, 0}, {-847, 75, -75, 0}, {-847, -75, 75, 0}, {-847, 75, 75, 0},
        {847, -75, -75, 0},  {847, 75, -75, 0},  {847, -75, 75, 0},  {847, 75, 75, 0},
    }};
}

// Each tile's corners in order around it, then the spare words and a Read
// Map Select and Map Mask (plane 3) that the scene does not read.
constexpr std::array<kit::FaceRecord, 6> tileFacesAtLoad() {
    std::array<kit::FaceRecord, 6> faces{};
    for (uint16_t t = 0; t < 6; ++t) {
        const auto base = static_cast<uint16_t>(4 * t);
        faces[t] =
            kit::FaceRecord{{base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 3),
                             static_cast<uint16_t>(base + 2)},
                            {0, 1},
                            3,
                            8};
    }
    return faces;
}

constexpr kit::Palette24 tilePaletteAtLoad() {
    kit::Palette24 p{};
    constexpr std::array<std::array<uint8_t, 4>, 15> kEntries{{
        {1, 10, 10, 30},   // upper band
        {2, 7, 7, 20},     // lower band
        {3, 7, 7, 20},     // never formed
        {4, 30, 30, 40},   // disc over a far tile
        {5, 11, 11, 35},   // disc over the upper band
        {6, 10, 10, 24},   // disc over the lower band
        {7, 7, 7, 20},     // never formed
        {16, 0, 0, 0},     // near tile over a hole: as colour 0
        {17, 10, 10, 30},  // near tile over the upper band: as colour 1
        {18, 7, 7, 20},    // near tile over the lower band: as colour 2
        {19, 7, 7, 20},    // never formed
        {20, 44, 44, 54},  // near tile over the disc over a hole
        {21, 40, 40, 50},  // near tile over the disc, upper band
        {22, 37, 37, 45},  // near tile over the disc, lower band
        {23, 7, 7, 20},    // never formed
    }};
    for (const auto& e : kEntries) {
        for (size_t c = 0; c < 3; ++c) {
            p[e[0] * 3u + c] = e[c + 1];
        }
    }
    return p;
}

// One corner's projected x and y for each tile, page A's six then page B's.
struct ProjectedTileCorner {
    std::array<int16_t, 12> x{};
    std::array<int16_t, 12> y{};
};

// The disc's resampled rows, then a block that it only zeroes.
struct DiscRows {
    std::array<int16_t, 200> left{};
    std::array<int16_t, 200> right{};
    std::array<int16_t, 200> spare{};
};

inline kit::MotionRecord tileMotionAtLoad() {
    kit::MotionRecord motion;
    motion.stepA = 1;
    motion.stepC = 1;
    motion.stepB = 4;
    return motion;
}

// Page B's entries lie six words (12 bytes) on in the per-page tables.
inline constexpr uint16_t tilePageSlotB = 12;

struct TileScene {
    std::array<kit::Vertex, 24> tileCorners = tileCornersAtLoad();
    std::array<kit::Vertex, 24> rotatedTiles{};
    std::array<kit::FaceRecord, 6> tileFaces = tileFacesAtLoad();
    std::array<ProjectedTileCorner, 4> projectedTiles{};
    std::array<uint16_t, 12> nearFlags{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    kit::SpanTable tileSpans{};
    DiscRows discRows{};
    int16_t rowStep = 0;
    kit::PageFlipState tilePages{};
    kit::MotionRecord tileMotion = tileMotionAtLoad();
    int16_t wobble = 0;
    int16_t wobbleStep = 1;
    int16_t sceneOffset = 320;
    int16_t slideSpeed = -2;
    uint16_t tileClock = 0;
    int16_t tileDistance = 2950;
    kit::Palette24 tilePalette = tilePaletteAtLoad();
};

struct SecondPhaseRecords {
    kit::SineTable sineTable;
    TileScene tiles{};
    SquareScene square{};
    DotCloudScene dots{};
};

}  // namespace vectors
