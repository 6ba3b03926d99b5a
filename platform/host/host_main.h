// The whole `main` of a program's own executable: the host command line
// (the same options as the launcher), with this one program as the table.
#pragma once

#include <string_view>

#include "platform/host/known_program.h"
#include "platform/runner.h"

namespace pc {

// Runs `self` with the host options in argv; returns the process exit code
// (0 done, 1 run failed, 2 bad command line).
int runProgramMain(int argc, char** argv, const KnownProgram& self);

// Runs `entry` as program `name`. add_show_program defines
// SHOW_PROGRAM_ENDS_ON_KEY for the executable of a program registered with
// ENDS_ON_KEY, so that the executable knows what the launcher's table says.
inline int runProgramMain(int argc, char** argv, std::string_view name, ProgramEntry entry) {
#ifdef SHOW_PROGRAM_ENDS_ON_KEY
    constexpr bool endsOnKey = true;
#else
    constexpr bool endsOnKey = false;
#endif
    return runProgramMain(argc, argv, KnownProgram{name, entry, true, endsOnKey});
}

}  // namespace pc
