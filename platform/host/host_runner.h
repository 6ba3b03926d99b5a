// The host runner: the command line of the launcher and of every program's
// own executable, the sinks it asks for, and the programs run in order on
// one Machine.
#pragma once

#include <span>

#include "platform/host/known_program.h"

namespace pc {

// `programs` is what the names on the command line may name; with no program
// named, those marked inShow play in table order. `launcher` decides whether
// the first non-option word names a program (the launcher) or starts the
// command tail (a program's own executable, whose table is just itself).
// Returns the exit code: 0 done, 1 the run failed, 2 bad command line (then
// nothing was written).
int runHost(int argc, char** argv, std::span<const KnownProgram> programs, bool launcher);

}  // namespace pc
