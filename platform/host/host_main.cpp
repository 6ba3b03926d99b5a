/*
 * Puts the one given program into a one-entry table and passes it to runHost().
 */
#include "platform/host/host_main.h"

#include <array>

#include "platform/host/host_runner.h"

namespace pc {

int runProgramMain(int argc, char** argv, const KnownProgram& self) {
    const std::array<KnownProgram, 1> table{{self}};
    return runHost(argc, argv, table, false);
}

}  // namespace pc
