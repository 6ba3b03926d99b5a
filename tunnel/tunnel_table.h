// The tunnel's cross-section circle and the lookup table built from it: for
// every cell of the 160x160 window, the angle u and depth v of the nearest
// ring that passes through it.
#pragma once

#include <cstdint>

#include "tunnel/records.h"

namespace tunnel {

// The 1024 circle points; turns circleMotion through a whole circle.
void buildCircleTable(TunnelRecords& r);

// Projects the whole circle at ringDepth into the table, then moves on to
// the next (nearer) ring. The caller stops once ringDepth is below 256.
void addTunnelRing(TunnelRecords& r);

// The two hole-filling passes, each in row order.
void fillHolesFromBelow(TunnelRecords& r);  // empty cells take the word below
void fillHolesFromNext(TunnelRecords& r);   // still-empty cells take the next word
void fillTunnelHoles(TunnelRecords& r);     // both, in that order

// A word whose depth byte is 0 was reached by no ring that counts.
constexpr bool isEmptyCell(uint16_t word) {
    return (word >> 8) == 0;
}

}  // namespace tunnel
