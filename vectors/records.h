// Everything the vector part works on, with its load values. One instance is
// made when the program starts and is used in place until it ends.
#pragma once

#include <cstdint>

#include "kit/quad.h"
#include "kit/types.h"
#include "vectors/second_phase_records.h"

namespace vectors {

struct VectorRecords {
    // The kit's quad with the vector part's values; its `pages` is the page
    // state the first phase flips and the falling blocks go on with.
    kit::KitQuad quad{};
    // Counted by the first phase, the falling blocks and the tile scene.
    uint16_t sceneFrame = 0;
    // The records of the second phase, from the square scene on.
    SecondPhaseRecords second{};
};

}  // namespace vectors
