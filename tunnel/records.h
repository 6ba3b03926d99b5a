// Everything the tunnel program works on, with its load values. One instance
// is made when the program starts and is used in place until it ends: the data
// area, then the TunnelTable and SmokeTexture areas.
#pragma once

#include <array>
#include <cstdint>

#include "kit/quad.h"
#include "kit/rotation.h"
#include "kit/types.h"

namespace tunnel {

constexpr int windowSize = 160;                       // cells per side of the tunnel window
constexpr int tunnelCells = windowSize * windowSize;  // 25600 table words
constexpr int textureBytes = 65536;                   // one 16-bit addressed ring
constexpr int shadeEntries = 256 * 128;               // 256 depth rows of 128 texel columns

// The tunnel's cross-section: entry i is the circle point at angle B = i + 1.
struct CircleTable {
    std::array<int16_t, 1024> x{};
    std::array<int16_t, 1024> y{};
};

// Only the dark purples (square background) and greys are not black at load;
// entries 1 to 126 start black and are what the tunnel fades work on.
constexpr kit::Palette tunnelPaletteAtLoad() {
    kit::Palette p{};
    constexpr std::array<std::array<uint8_t, 3>, 10> colours{{
        {20, 0, 15},
        {63, 63, 63},
        {16, 0, 12},
        {52, 52, 52},
        {12, 0, 9},
        {41, 41, 41},
        {8, 0, 6},
        {30, 30, 30},
        {4, 0, 3},
        {15, 15, 15},
    }};
    kit::setPaletteEntries(p, 129, colours);
    return p;
}

// The kit's quad with the tunnel's values. The corners are not a symmetric
// pair on purpose: with the kit's flooring and truncation they project to a
// symmetric square one pixel outside the tunnel window when face-on.
inline kit::KitQuad tunnelQuadAtLoad() {
    kit::KitQuad q;
    q.quadVertices = {{{-565, -565, 0, 0}, {555, -565, 0, 0}, {-565, 555, 0, 0}, {555, 555, 0, 0}}};
    q.quadMotion.stepA = 3;
    q.quadMotion.stepC = 1;
    q.quadMotion.stepB = 4;
    q.quadDistance = 450;
    q.quadHidden = 1;
    q.backgroundColour = 129;
    q.outlineColour = 130;
    return q;
}

inline kit::MotionRecord circleMotionAtLoad() {
    kit::MotionRecord motion;
    motion.stepB = 1;  // only angle B turns, one step per circle point
    return motion;
}

struct TunnelRecords {
    // --- data area: square phase ---
    uint16_t squareState = 0;
    uint16_t stateCounter = 0;
    kit::KitQuad quad = tunnelQuadAtLoad();
    kit::SineTable sineTable;

    // --- data area: circle and tunnel table builder ---
    kit::MotionRecord circleMotion = circleMotionAtLoad();
    CircleTable circleTable;
    int16_t ringDepth = 1264;
    uint16_t ringCounter = 1;

    // --- data area: tunnel phase ---
    kit::PageToggleState tunnelPages;
    uint16_t tunnelFrame = 0;
    uint16_t fadeInOffset = 0;
    uint16_t fadeOutOffset = 0;
    uint8_t scrollU = 0;  // low byte of textureScroll: texture turn
    uint8_t scrollV = 0;  // high byte of textureScroll: texture row made last
    kit::Palette tunnelPalette = tunnelPaletteAtLoad();

    // --- data area: smoke texture generator and shading ---
    std::array<int16_t, 256> driftTable{};
    kit::RandomState randomState;
    std::array<uint8_t, shadeEntries> shadeTable{};

    // --- TunnelTable area: word of cell (X, Y) at 160Y + X, v << 8 | u ---
    std::array<uint16_t, tunnelCells> tunnelTable{};

    // --- SmokeTexture area: row r, column c at r * 256 + c ---
    std::array<uint8_t, textureBytes> smokeTexture{};
};

// The scroll word the renderer adds to every table word.
inline uint16_t textureScroll(const TunnelRecords& r) {
    return static_cast<uint16_t>(r.scrollV << 8 | r.scrollU);
}

}  // namespace tunnel
