// Everything the vector part works on, with its load values: the first phase
// and rotozoomer, the falling blocks, the tile scene and wobbling disc, the
// square and the dot cloud. One instance is made when the program starts and
// is used in place until it ends: the data area first, then the
// RotozoomTexture area.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "kit/quad.h"
#include "kit/rotation.h"
#include "kit/types.h"
#include "picshow/hand_over_palette.h"
#include "vectors/assets/rotozoom_texture.h"

namespace vectors {

// The texture is addressed with an 8-bit row and an 8-bit column; the picture
// fills rows 0 to 199 and the 56 rows below it stay colour 0 (black).
inline constexpr size_t textureRowBytes = 256;
inline constexpr size_t textureStoredRows = 200;
inline constexpr size_t textureAddressedRows = 256;
using TextureStore = std::array<uint8_t, textureRowBytes * textureAddressedRows>;

// Dark cyan page, an unused purple and the white outline; the rest black.
constexpr kit::Palette firstPhasePaletteAtLoad() {
    kit::Palette p{};
    kit::setPaletteEntries(
        p, 1, std::array<std::array<uint8_t, 3>, 3>{{{0, 20, 20}, {20, 0, 20}, {63, 63, 63}}});
    return p;
}

// Two dark blue bands; a block (plane 2) over either shows black.
constexpr kit::Palette24 fallingBlocksPaletteAtLoad() {
    kit::Palette24 p{};
    kit::setPaletteEntries(p, 1, std::array<std::array<uint8_t, 3>, 2>{{{10, 10, 30}, {7, 7, 20}}});
    return p;
}

// A tall black quad that recedes, widens and settles as the rotozoomer's frame.
inline kit::KitQuad vectorQuadAtLoad() {
    kit::KitQuad q;
    q.quadVertices = {{{-500, -875, 0, 0}, {500, -875, 0, 0}, {-500, 905, 0, 0}, {500, 905, 0, 0}}};
    q.quadMotion.stepB = 2;  // turns in the plane of the screen only
    q.quadDistance = 450;
    q.quadHidden = 1;
    q.backgroundColour = 1;
    q.outlineColour = 3;
    return q;
}

// The rotozoomer's record, in the order its fields are kept.
struct RotozoomState {
    int16_t sinP = 0;
    int16_t cosP = 0;
    int32_t byteStepU = 0;  // one plane byte (4 pixels) to the right
    int32_t byteStepV = 0;
    uint16_t angleP = 0;
    int16_t angleStepP = 2;
    uint16_t angleQ = 256;  // a quarter turn ahead of angleP
    int16_t angleStepQ = 2;
    int32_t lineStepU = 0;  // one screen row down
    int32_t lineStepV = 0;
    int16_t sinQ = 0;
    int16_t cosQ = 0;
    int32_t lineStartU = 0;  // one byte step before the current row's first byte
    int32_t lineStartV = 0;
    int32_t scale = 4;  // a pixel spans scale / 1024 texels
    int32_t scaleStep = 2;
};

// 240 blocks, i = 20 * row + column of the 12 x 20 grid they start in.
inline constexpr size_t blockCount = 240;
struct FallingBlocks {
    std::array<int16_t, blockCount> x{};   // left pixel column
    std::array<int16_t, blockCount> y{};   // top row, relative to the page
    std::array<int16_t, blockCount> vx{};  // columns a frame
    std::array<int16_t, blockCount> vy{};  // 32nds of a row a frame
};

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
    constexpr std::array<std::array<uint8_t, 4>, 15> entries{{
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
    kit::setIndexedEntries(p, entries);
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

constexpr int dotCount = 2000;

struct DotCloudScene {
    kit::MotionRecord dotCloudMotion = dotCloudMotionAtLoad();
    int16_t dotDistance = 26000;
    // The bit of column x within its byte, for x mod 8 = 0..7.
    std::array<uint16_t, 8> dotMasks{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    std::array<TrailEntry, dotCount> dotTrail{};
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
    constexpr std::array<std::array<uint8_t, 4>, 15> entries{{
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
    kit::setIndexedEntries(p, entries);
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

// The picture in rows 0 to 199, black below.
inline TextureStore textureAtLoad() {
    TextureStore store{};
    std::copy(RotozoomTexture.begin(), RotozoomTexture.end(), store.begin());
    return store;
}

struct VectorRecords {
    // --- data area: first phase ---
    uint16_t firstPhaseState = 0;
    uint16_t fadeCount = 0;
    // The kit's quad with the vector part's values; its `pages` is the page
    // state the first phase flips and the falling blocks go on with.
    kit::KitQuad quad = vectorQuadAtLoad();
    // The one table every scene of the part turns its angles with.
    kit::SineTable sineTable;
    // Counted by the first phase, the falling blocks and the tile scene.
    uint16_t sceneFrame = 0;
    // The picture show's last palette, our own copy: the dimming works on it.
    kit::Palette handOverPalette = picshow::HandOverPalette;
    kit::Palette firstPhasePalette = firstPhasePaletteAtLoad();

    // --- data area: rotozoomer ---
    RotozoomState rotozoom;
    kit::Palette rotozoomPalette = RotozoomPalette;

    // --- data area: falling blocks ---
    kit::Palette24 fallingBlocksPalette = fallingBlocksPaletteAtLoad();
    FallingBlocks blocks;
    kit::RandomState randomState;

    // --- data area: tile scene and wobbling disc, square, dot cloud ---
    TileScene tiles{};
    SquareScene square{};
    DotCloudScene dots{};

    // --- RotozoomTexture area: texel (c, r) at 256 r + c ---
    TextureStore rotozoomTexture = textureAtLoad();
};

}  // namespace vectors
