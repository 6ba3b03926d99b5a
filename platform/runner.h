// Running a program on a Machine, in-process: the part of the host runner
// that tests use directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace pc {

using ProgramEntry = void (*)(Machine&);

struct ProgramResult {
    uint8_t exitCode = 0;   // the code given to DOS terminate (0 if the entry returned)
    uint64_t retraces = 0;  // vertical retraces that began while the program ran
};

// Sets the command tail from `args` and the program name, runs `entry` until
// it terminates, and puts the name back to "-". StopRun passes through.
ProgramResult runProgram(Machine& machine, std::string_view name, ProgramEntry entry,
                         const std::vector<std::string>& args = {});

}  // namespace pc
