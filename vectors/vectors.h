// The vector part: it dims the picture show's last picture, spins a quad into
// place as the frame of a rotozoomer, then plays its 16-colour second phase.
#pragma once

#include "platform/machine.h"

namespace vectors {

// The whole program, from the dimming to DOS terminate with code 0.
void runVectors(pc::Machine& m);

}  // namespace vectors
