#include "vgatest/vgatest.h"

#include <array>
#include <string>
#include <string_view>

#include "vgatest/layouts.h"

namespace vgatest {

namespace {

struct Layout {
    std::string_view name;
    void (*show)(pc::Machine&);
};

constexpr std::array<Layout, 6> layouts = {{
    {"chained", &showChained},
    {"unchained", &showUnchained},
    {"lines400", &showLines400},
    {"planar40", &showPlanar40},
    {"planar80", &showPlanar80},
    {"text", &showText},
}};

// The first word of the command tail (after the leading blank).
std::string_view firstArgument(const std::array<uint8_t, 128>& tail) {
    const auto* chars = reinterpret_cast<const char*>(tail.data() + 1);
    std::string_view rest(chars, tail[0] < 127 ? tail[0] : 126);
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    return rest.substr(0, rest.find(' '));
}

// DOS's exit code for a command tail that names no layout.
constexpr uint8_t unknownLayoutExit = 1;

[[noreturn]] void refuseLayout(pc::Machine& machine, std::string_view wanted) {
    std::string message = "vgatest: unknown layout '" + std::string(wanted) + "'; layouts:";
    for (const Layout& layout : layouts) {
        message += ' ';
        message += layout.name;
    }
    // '$' ends a DOS string, so it cannot be shown from the tail itself.
    for (char& c : message) {
        c = c == '$' ? '?' : c;
    }
    message += "\r\n$";
    machine.dosPrintString(message.c_str());
    machine.dosTerminate(unknownLayoutExit);
}

}  // namespace

void runVgaTest(pc::Machine& machine) {
    const std::string_view wanted = firstArgument(machine.commandTail());
    if (wanted.empty()) {
        for (const Layout& layout : layouts) {
            layout.show(machine);
        }
        machine.dosTerminate(0);
    }
    for (const Layout& layout : layouts) {
        if (layout.name == wanted) {
            layout.show(machine);
            machine.dosTerminate(0);
        }
    }
    refuseLayout(machine, wanted);
}

}  // namespace vgatest
