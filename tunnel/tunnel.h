// The tunnel part: a tumbling square that settles face-on, then a shaded
// tunnel through a generated smoke texture, and a white-then-black ending.
#pragma once

#include "platform/machine.h"

namespace tunnel {

// The whole program, from start-up to DOS terminate with code 0.
void runTunnel(pc::Machine& m);

}  // namespace tunnel
