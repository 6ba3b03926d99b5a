// The rotozoomer: a turning, zooming view of RotozoomTexture in a fixed
// window of the unchained 320x200 page, drawn plane by plane.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// The window: screen columns 72 to 251, rows 20 to 180; in each plane bytes
// 18 to 62 of those rows. Byte k of plane p holds pixel x = 72 + 4k + p.
inline constexpr uint16_t rotozoomFirstByte = 20 * 80 + 18;
inline constexpr int rotozoomRows = 161;
inline constexpr int rotozoomRowBytes = 45;

// 100.0 in texture coordinates (18 fraction bits): screen point (160, 100)
// always shows texel (100, 100).
inline constexpr int32_t rotozoomCentre = 100 << 18;

// One frame: zoom and angles a step on, then the whole window of the draw
// page rewritten. Leaves the Map Mask at 08h.
void drawRotozoomFrame(pc::Machine& m, VectorRecords& r);
// Both angles a step on, with their sines and cosines from the table.
void advanceRotozoomAngles(VectorRecords& r);
// The frame's four steps (plane 0 only) and the plane's row starts.
void setupRotozoomPlane(VectorRecords& r, int plane);
// The window's bytes of the plane the Map Mask selects.
void drawRotozoomPlane(pc::Machine& m, VectorRecords& r);

}  // namespace vectors
