// The whole `main` of a program's own executable: the host command line
// (the same options as the launcher), with this one program as the table.
#pragma once

#include <string_view>

#include "platform/runner.h"

namespace pc {

// Runs `entry` as program `name` with the host options in argv; returns the
// process exit code (0 done, 1 run failed, 2 bad command line).
int runProgramMain(int argc, char** argv, std::string_view name, ProgramEntry entry);

}  // namespace pc
