// Everything the vector part works on, with its load values. One instance is
// made when the program starts and is used in place until it ends: the data
// area first, then the RotozoomTexture area.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "kit/quad.h"
#include "kit/rotation.h"
#include "kit/types.h"
#include "picshow/hand_over_palette.h"
#include "vectors/assets/rotozoom_texture.h"
#include "vectors/second_phase_records.h"

namespace vectors {

// The texture is addressed with an 8-bit row and an 8-bit column; the picture
// fills rows 0 to 199 and the 56 rows below it stay colour 0 (black).
inline constexpr size_t kTextureRowBytes = 256;
inline constexpr size_t kTextureStoredRows = 200;
inline constexpr size_t kTextureAddressedRows = 256;
using TextureStore = std::array<uint8_t, kTextureRowBytes * kTextureAddressedRows>;

// Dark cyan page, an unused purple and the white outline; the rest black.
constexpr kit::Palette firstPhasePaletteAtLoad() {
    kit::Palette p{};
    constexpr std::array<std::array<uint8_t, 3>, 3> kColours{
        {{0, 20, 20}, {20, 0, 20}, {63, 63, 63}}};
    for (size_t i = 0; i < kColours.size(); ++i) {
        for (size_t c = 0; c < 3; ++c) {
            p[(1 + i) * 3 + c] = kColours[i][c];
        }
    }
    return p;
}

// Two dark blue bands; a block (plane 2) over either shows black.
constexpr kit::Palette24 fallingBlocksPaletteAtLoad() {
    kit::Palette24 p{};
    p[1 * 3 + 0] = 10;
    p[1 * 3 + 1] = 10;
    p[1 * 3 + 2] = 30;
    p[2 * 3 + 0] = 7;
    p[2 * 3 + 1] = 7;
    p[2 * 3 + 2] = 20;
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
inline constexpr size_t kBlockCount = 240;
struct FallingBlocks {
    std::array<int16_t, kBlockCount> x{};   // left pixel column
    std::array<int16_t, kBlockCount> y{};   // top row, relative to the page
    std::array<int16_t, kBlockCount> vx{};  // columns a frame
    std::array<int16_t, kBlockCount> vy{};  // 32nds of a row a frame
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

    // The records of the second phase, from the tile scene on.
    SecondPhaseRecords second{};

    // --- RotozoomTexture area: texel (c, r) at 256 r + c ---
    TextureStore rotozoomTexture = textureAtLoad();
};

}  // namespace vectors
