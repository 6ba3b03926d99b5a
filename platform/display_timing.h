// The display timing shared by every mode the show uses.
//
// The 400-line modes run 800 dots a line (100 character clocks of 8 dots) and
// 449 lines a frame at 25.175 MHz: 70.086 Hz. Text mode 03h runs 900 dots a
// line at 28.322 MHz, which gives the same frame period to within 0.002 %, so
// one timing serves all modes and the clock never depends on the mode.
#pragma once

#include <cstdint>

namespace pc::timing {

inline constexpr uint64_t dotsPerLine = 800;
inline constexpr uint64_t linesPerFrame = 449;
inline constexpr uint64_t dotsPerFrame = dotsPerLine * linesPerFrame;  // 359,200
inline constexpr int displayedLines = 400;         // lines 0-399 carry the picture
inline constexpr uint64_t retraceStartLine = 412;  // Input Status 1 bit 3 rises
inline constexpr uint64_t retraceEndLine = 414;    // ... and falls (2 lines)
inline constexpr uint64_t displayedDots = 640;     // display enable part of a line

inline constexpr int maxFrameWidth = 720;  // text mode's 9-dot cells
inline constexpr int frameHeight = 400;

}  // namespace pc::timing
