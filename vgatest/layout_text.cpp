// Text mode 03h with a message printed through DOS.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "vgatest/layouts.h"
#include "vgatest/vga_io.h"

namespace vgatest {

namespace {

// A box of line-graphics characters around the lines, which must join up
// across the cells' ninth columns.
std::string boxed(std::initializer_list<std::string> lines) {
    size_t width = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.size());
    }
    const std::string bar(width + 2, '\xC4');
    std::string text = "\xDA" + bar + "\xBF\r\n";
    for (const auto& line : lines) {
        text += "\xB3 " + line + std::string(width - line.size(), ' ') + " \xB3\r\n";
    }
    text += "\xC0" + bar + "\xD9\r\n";
    return text;
}

}  // namespace

void showText(pc::Machine& m) {
    m.biosSetVideoMode(0x03);
    const std::string message = boxed({"vgatest: text mode 03h, 80x25 cells of 9x16 dots",
                                       "printed through DOS, up to the dollar sign"}) +
                                "\r\nAll layouts shown.\r\n$";
    m.dosPrintString(message.c_str());
    waitFrames(m, framesPerLayout);
}

}  // namespace vgatest
