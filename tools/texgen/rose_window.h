// The rotozoomer's picture: rings of motifs around the point (100.0, 100.0),
// each ring 1.45 times as wide as the one inside it, so that whatever the
// zoom, a few whole rings fill the view. Colour 0 and colours 33 to 47 only.
#pragma once

#include <cstdint>
#include <vector>

namespace texgen {

inline constexpr int textureWidth = 256;
inline constexpr int textureHeight = 200;

// The colour of the picture at a point (texel units; x repeats every 256).
uint8_t roseWindowColour(double x, double y);

// Every texel: the colour most of its 5 x 5 samples take.
std::vector<uint8_t> renderRoseWindow();

}  // namespace texgen
