// The tile scene's disc: a midpoint circle of radius 70 in plane 2, squashed
// and stretched with the scene's wobble and moved with its offset.
#pragma once

#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// ORs the disc into plane 2 of the scene's draw page (Read Map Select 2 and
// Map Mask 04h stay selected) and leaves the span table and disc rows zero.
void drawWobblingDisc(pc::Machine& m, TileScene& scene);

}  // namespace vectors
