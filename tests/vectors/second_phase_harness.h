// The vector part's second phase from the tile scene on, as a program of its
// own, for the tests and for looking at its scenes: it stands in for the
// first phase and the falling blocks, whose end state it sets up.
#pragma once

#include "platform/machine.h"

namespace vectors_test {

// What the falling blocks leave: mode 0Dh with 80-byte rows, their palette,
// the two bands in both of their pages and their page A shown.
void setUpAsAfterFallingBlocks(pc::Machine& m);

// That, then the program's own rest of the timeline (from the tile scene to
// the DOS exit) on fresh records: an entry for the runner.
[[noreturn]] void runSecondPhaseHarness(pc::Machine& m);

}  // namespace vectors_test
