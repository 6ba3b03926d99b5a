// Copying the background's two planes into video memory. Each copy writes
// plane 0 (Map Mask 01h) and then plane 1 (02h) at one target offset, and
// never reads video memory.
#pragma once

#include "endscroll/records.h"
#include "platform/machine.h"

namespace endscroll {

// All 200 rows at pages.drawOffset.
void copyBackgroundToPage(pc::Machine& m, const EndScrollRecords& r);
// Rows 0 to 99 at pages.drawOffset.
void copyTopHalves(pc::Machine& m, const EndScrollRecords& r);
// Rows 100 to 199 at bottomHalfOffset.
void copyBottomHalves(pc::Machine& m, const EndScrollRecords& r);

}  // namespace endscroll
