// The end scroller, the show's closing part: in mode 0Dh a background that
// assembles itself from two halves, then the end text scrolling up in 16x32
// glyphs with a drop shadow, and a fade to black.
#pragma once

#include "platform/machine.h"

namespace endscroll {

// The whole program, from start-up to DOS terminate with code 0: 3683 retraces.
void runEndScroller(pc::Machine& m);

}  // namespace endscroll
