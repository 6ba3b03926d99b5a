// A program the host can run by name: what the launcher's generated table
// holds, and what a program's own executable hands the host about itself.
#pragma once

#include <string_view>

#include "platform/runner.h"

namespace pc {

struct KnownProgram {
    std::string_view name;
    ProgramEntry entry = nullptr;
    bool inShow = false;  // played by a plain `show`, in the table's order
    bool endsOnKey =
        false;  // runs until a keystroke: without a window it needs --key or --max-frames
};

}  // namespace pc
