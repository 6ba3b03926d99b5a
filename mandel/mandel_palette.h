// MandelPalette: the escape colours from dark purple through red to orange,
// black for the set itself, orange to yellow for the lettering, and greys.
// The backdrop's generator writes the same table into the picture's PLTE.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/types.h"

namespace mandel {

namespace palette_detail {

struct Rgb {
    uint8_t r, g, b;
};

// Entries 1 to 39: a sample that escapes after n steps gets colour n.
inline constexpr std::array<Rgb, 39> escapeRamp = {{
    {21, 0, 17}, {23, 0, 17}, {26, 0, 18}, {29, 0, 18}, {31, 0, 18}, {34, 0, 17}, {37, 0, 16},
    {39, 0, 15}, {42, 0, 14}, {45, 0, 12}, {48, 0, 10}, {50, 0, 7},  {53, 0, 5},  {56, 0, 2},
    {56, 0, 0},  {56, 0, 0},  {57, 1, 0},  {57, 3, 0},  {58, 5, 0},  {58, 7, 0},  {59, 9, 0},
    {59, 11, 0}, {59, 13, 0}, {60, 15, 0}, {60, 17, 0}, {61, 20, 0}, {61, 22, 0}, {61, 24, 0},
    {62, 26, 0}, {62, 28, 0}, {63, 31, 0}, {63, 31, 0}, {63, 31, 0}, {63, 32, 0}, {63, 32, 0},
    {63, 33, 0}, {63, 33, 0}, {63, 33, 0}, {63, 34, 0},
}};

// Entries 41 to 240 are (63, G, 0); G runs up in steps, each from its first entry on.
struct GreenStep {
    uint8_t firstEntry;
    uint8_t green;
};
inline constexpr std::array<GreenStep, 29> orangeToYellow = {{
    {41, 34},  {42, 35},  {45, 36},  {47, 37},  {49, 38},  {52, 39},  {54, 40},  {57, 41},
    {59, 42},  {62, 43},  {64, 44},  {67, 45},  {71, 46},  {74, 47},  {77, 48},  {80, 49},
    {83, 50},  {87, 51},  {90, 52},  {93, 53},  {96, 54},  {112, 55}, {130, 56}, {148, 57},
    {166, 58}, {184, 59}, {202, 60}, {220, 61}, {238, 62},
}};

// Entries 241 to 255.
inline constexpr std::array<uint8_t, 15> greys = {0,  3,  7,  12, 16, 20, 24, 29,
                                                  33, 37, 41, 46, 50, 54, 58};

constexpr void setEntry(kit::Palette& p, size_t entry, Rgb c) {
    p[entry * 3 + 0] = c.r;
    p[entry * 3 + 1] = c.g;
    p[entry * 3 + 2] = c.b;
}

constexpr kit::Palette makeMandelPalette() {
    kit::Palette p{};  // entries 0 and 40 stay black
    for (size_t i = 0; i < escapeRamp.size(); ++i) {
        setEntry(p, 1 + i, escapeRamp[i]);
    }
    size_t step = 0;
    for (size_t entry = 41; entry <= 240; ++entry) {
        if (step + 1 < orangeToYellow.size() && entry >= orangeToYellow[step + 1].firstEntry) {
            ++step;
        }
        setEntry(p, entry, {63, orangeToYellow[step].green, 0});
    }
    for (size_t i = 0; i < greys.size(); ++i) {
        setEntry(p, 241 + i, {greys[i], greys[i], greys[i]});
    }
    return p;
}

}  // namespace palette_detail

inline constexpr kit::Palette MandelPalette = palette_detail::makeMandelPalette();

// The colours the window shows: 1 to 39 for the steps a sample took to
// escape, 40 (black) for one that did not escape in 40 steps.
inline constexpr uint8_t firstEscapeColour = 1;
inline constexpr uint8_t insideColour = 40;

}  // namespace mandel
