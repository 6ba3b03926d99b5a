// The records of the vector part's second phase (square, dot cloud, tile
// scene, wobbling disc, closing wipe), with their load values.
#pragma once

#include <cstdint>

namespace vectors {

struct SecondPhaseRecords {};

}  // namespace vectors
