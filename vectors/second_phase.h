// The vector part's second phase: one straight timeline in mode 0Dh with
// 80-byte rows, from the falling blocks to the closing wipe and DOS exit.
#pragma once

#include "platform/machine.h"
#include "vectors/records.h"

namespace vectors {

// Plays the rest of the program and ends it with DOS terminate, code 0.
[[noreturn]] void runSecondPhase(pc::Machine& m, VectorRecords& r);

}  // namespace vectors
