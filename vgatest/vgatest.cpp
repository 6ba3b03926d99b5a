#include "vgatest/vgatest.h"

#include <array>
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

}  // namespace

void runVgaTest(pc::Machine& machine) {
    const std::string_view wanted = firstArgument(machine.commandTail());
    bool shown = false;
    for (const Layout& layout : layouts) {
        if (layout.name == wanted) {
            layout.show(machine);
            shown = true;
        }
    }
    if (!shown) {
        for (const Layout& layout : layouts) {
            layout.show(machine);
        }
    }
    machine.dosTerminate(0);
}

}  // namespace vgatest
