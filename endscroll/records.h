// Everything the end scroller works on, with its load values. One instance
// is made when the program starts and is used in place until it ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/types.h"

namespace endscroll {

// A one-bit 320x200 image, 40 bytes a row, bit 7 the leftmost pixel of its
// byte: one bit-plane of a mode 0Dh screen, so a row goes into video memory
// byte for byte.
using PlaneImage = std::array<uint8_t, 8000>;

inline constexpr uint16_t rowBytes = 40;
inline constexpr uint16_t pageA = 1280;           // rows 32 to 231 of each plane
inline constexpr uint16_t pageB = 33280;          // rows 832 to 1031
inline constexpr uint16_t assembleArea = 48000;   // the top halves; the bottom ones below
inline constexpr uint16_t assembleShown = 52000;  // shown in the assemble-in's frame 0
inline constexpr uint16_t bottomHalfStart = 60000;

inline constexpr int assembleFrames = 100;
inline constexpr int textColumns = 19;
inline constexpr int textLines = 67;
inline constexpr int windowLines = 8;
inline constexpr int cellRows = 32;
inline constexpr uint16_t lastLineCount = 54;  // the scroller ends when lineCount reaches it
inline constexpr int fadeSteps = 63;

// Map Mask values: the planes' meanings on the screen. A pixel's colour is
// p0 + 2 p1 + 4 p2 + 8 p3.
inline constexpr uint8_t backgroundPlane0Mask = 0x01;  // inverse of the picture's bit 0
inline constexpr uint8_t backgroundPlane1Mask = 0x02;  // inverse of the picture's bit 1
inline constexpr uint8_t textPlaneMask = 0x04;         // the text's ink
inline constexpr uint8_t shadowPlaneMask = 0x08;       // the text's shadow

// The end text: 67 lines of 19 character codes, no separators.
using EndTextLines = std::array<uint8_t, 1273>;

// Background (planes 0 and 1) in two blues, text (plane 2) in light grey over
// anything, its shadow (plane 3) a darker blue.
constexpr kit::Palette24 scrollerPaletteAtLoad() {
    constexpr std::array<std::array<uint8_t, 3>, 24> entries{{
        {0, 0, 0},    {0, 0, 0},    {0, 0, 20},   {0, 0, 28},    // colours 0 to 3
        {54, 54, 54}, {56, 56, 56}, {58, 58, 58}, {63, 63, 63},  // text
        {0, 0, 0},    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},     // never shown in mode 0Dh
        {0, 0, 0},    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},     //
        {0, 0, 8},    {0, 0, 10},   {0, 0, 13},   {0, 0, 16},    // shadow
        {54, 54, 54}, {56, 56, 56}, {58, 58, 58}, {63, 63, 63},  // text over shadow
    }};
    kit::Palette24 p{};
    kit::setPaletteEntries(p, 0, entries);
    return p;
}

struct EndScrollRecords {
    // --- built at start-up from the pictures ---
    PlaneImage backgroundPlane0{};
    PlaneImage backgroundPlane1{};
    PlaneImage fontPlane{};

    // --- palettes; scrollerPalette is faded in place at the end ---
    kit::Palette24 blackPalette24{};
    kit::Palette24 scrollerPalette = scrollerPaletteAtLoad();

    // --- assemble-in ---
    uint16_t bottomHalfOffset = bottomHalfStart;

    // --- pages (no page slot) and the scroller's position ---
    kit::PageToggleState pages;
    uint16_t textOffset = 0;  // always 19 * lineCount
    uint16_t scrollRow = 0;   // 0 to 31
    uint16_t lineCount = 0;   // the EndText line at the top of the window
};

}  // namespace endscroll
