// The falling blocks that open the second phase: 240 black blocks in plane 2
// over the two-band background of planes 0 and 1, mode 0Dh, 80-byte rows.
#pragma once

#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

void setUpFallingBlocks(pc::Machine& m, VectorRecords& r);
void initFallingBlocks(VectorRecords& r);
void clearBlockLayer(pc::Machine& m, VectorRecords& r);
void moveFallingBlocks(VectorRecords& r);
void drawFallingBlocks(pc::Machine& m, VectorRecords& r);

}  // namespace vectors
