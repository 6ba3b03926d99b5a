// The vector part's second phase as a program of its own, for the tests and
// for looking at its scenes: the falling blocks set up as the first phase's
// last states do, then the scenes from the falling blocks to the DOS exit.
#pragma once

#include "platform/machine.h"

namespace vectors_test {

// An entry for the runner, on fresh records.
[[noreturn]] void runSecondPhaseHarness(pc::Machine& m);

}  // namespace vectors_test
