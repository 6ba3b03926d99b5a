// The second phase from the square scene's set-up to the square's exit: the
// square slides in, the dot cloud comes and goes over it, the square slides
// out.
#pragma once

#include <array>
#include <cstdint>

#include "kit/rotation.h"
#include "kit/types.h"
#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

inline constexpr uint16_t approachPasses = 980;
inline constexpr uint16_t recedePasses = 55;
inline constexpr uint16_t slideOutFrames = 140;

// The square scene, in order: set-up, slide in, freeze on page A, dot cloud
// approach and recede, dots removed, slide out.
void runSquareScene(pc::Machine& m, VectorRecords& r,
                    const std::array<kit::Vertex, dotCount>& cloud);

// Its steps on their own.
void setUpSquareScene(pc::Machine& m, SquareScene& square);
void slideSquareIn(pc::Machine& m, SquareScene& square, const kit::SineTable& sines);
void approachDotCloud(pc::Machine& m, VectorRecords& r,
                      const std::array<kit::Vertex, dotCount>& cloud);
void recedeDotCloud(pc::Machine& m, VectorRecords& r,
                    const std::array<kit::Vertex, dotCount>& cloud);
void removeDots(pc::Machine& m, SquareScene& square);
void slideSquareOut(pc::Machine& m, SquareScene& square, const kit::SineTable& sines);

}  // namespace vectors
