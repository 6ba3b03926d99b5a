// The grey smoke texture, grown row by row from the row after it, with a
// per-column drift that carries a column's bias into the following rows.
#pragma once

#include <cstdint>

#include "tunnel/records.h"

namespace tunnel {

// One step of the tunnel's generator; returns the new s1 plus x, modulo 65536.
uint16_t nextRandomPlus(kit::RandomState& state, uint16_t x);

// Makes the 256 texels of `row`, column 255 down to 0, from row + 1 (mod 256)
// and the texels of this row already made in the pass. Callers make rows in
// descending order, so the row after is always the one made last.
void makeSmokeRow(TunnelRecords& r, uint8_t row);

}  // namespace tunnel
