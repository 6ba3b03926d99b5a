// The closing wipe: the shown page goes black from the middle rows outward.
#pragma once

#include "platform/machine.h"

namespace vectors {

inline constexpr int wipeFrames = 51;

// 51 frames on page A, two rows up and two rows down a frame, planes 0 and 1.
void runClosingWipe(pc::Machine& m);

}  // namespace vectors
