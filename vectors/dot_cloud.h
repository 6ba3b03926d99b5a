// The cloud of 2000 turning dots, plotted one pixel each into plane 3 of the
// page on screen, every dot erased from where it was last plotted.
#pragma once

#include <array>

#include "kit/types.h"
#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// One pass: erases, moves and replots every dot with the current matrix of
// `dotCloudMotion` and the current `dotDistance`. Leaves Map Mask 08h and
// Read Map Select 3. Each dot is charged to the clock as the loop's cost.
void drawDotCloud(pc::Machine& m, DotCloudScene& scene,
                  const std::array<kit::Vertex, dotCount>& cloud);

}  // namespace vectors
