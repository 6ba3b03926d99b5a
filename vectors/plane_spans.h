// One-bit-plane quad drawing for the 16-colour scenes (mode 0Dh, 80-byte
// rows of 640 pixels, the left 320 shown): the edge walk into a span table,
// the writer of one row's span, and the fills of a whole scanned quad.
#pragma once

#include <array>
#include <cstdint>

#include "kit/quad.h"
#include "platform/machine.h"

namespace vectors {

inline constexpr uint16_t rowBytes = 80;

enum class SpanMode { Fill, Cut };

// Bytes 0 to 39 (the shown half) of rows first..last - 1 of a page, 32 bits a
// store, through the Map Mask as it stands.
void storeShownBytes(pc::Machine& m, uint16_t page, int32_t first, int32_t last, uint32_t value);

// Bresenham's walk of one edge, widening the rows 0 to 199 it crosses; sets
// the scene's `rowStep` to the edge's row direction.
void scanPlaneEdge(kit::SpanTable& spans, int16_t& rowStep, int16_t x1, int16_t y1, int16_t x2,
                   int16_t y2);

// Sets (fill) or clears (cut) columns left + offset .. right + offset of the
// row at `rowStart`, through the Map Mask and Read Map Select as they stand.
void writePlaneSpan(pc::Machine& m, uint16_t rowStart, int16_t left, int16_t right, int16_t offset,
                    SpanMode mode);

// Fills every row of the quad just scanned, its spans clamped to columns 0 to
// 319 and then moved by `offset`, into the plane the caller selected.
void fillPlaneSpans(pc::Machine& m, const std::array<int16_t, 4>& cornerY,
                    const kit::SpanTable& spans, uint16_t drawOffset, int16_t offset);

// The same in cut mode over the two background bands: from plane 0 (which
// the caller selects) above row 100 and from plane 1 from row 100 on.
void cutPlaneSpans(pc::Machine& m, const std::array<int16_t, 4>& cornerY,
                   const kit::SpanTable& spans, uint16_t drawOffset, int16_t offset);

}  // namespace vectors
