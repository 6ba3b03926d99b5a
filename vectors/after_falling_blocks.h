// The second phase after its falling blocks: the tile scene, the square and
// the dot cloud, the closing wipe and the DOS exit.
#pragma once

#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// Steps 2 to 11 of the timeline; ends the program with DOS terminate, code 0.
[[noreturn]] void runAfterFallingBlocks(pc::Machine& m, VectorRecords& r);

}  // namespace vectors
