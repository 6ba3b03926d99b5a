// The vector part: it dims the picture show's last picture, spins a quad into
// place as the frame of a rotozoomer, then plays its 16-colour second phase.
#pragma once

#include "platform/machine.h"

namespace vectors {

struct VectorRecords;

// The whole program, from the dimming to DOS terminate with code 0.
void runVectors(pc::Machine& m);
// The same on the given records: the scenes in the order the show plays them.
[[noreturn]] void runVectorProgram(pc::Machine& m, VectorRecords& r);

}  // namespace vectors
