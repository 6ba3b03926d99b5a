#include "platform/host/host_main.h"

#include <array>

#include "platform/host/host_runner.h"

namespace pc {

int runProgramMain(int argc, char** argv, std::string_view name, ProgramEntry entry) {
    const std::array<KnownProgram, 1> self{{{name, entry, true}}};
    return runHost(argc, argv, self, false);
}

}  // namespace pc
