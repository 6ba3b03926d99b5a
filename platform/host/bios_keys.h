// The BIOS keyboard word (scan code << 8 | ASCII) for a key of the PC
// keyboard, named by its scan code (set 1, as the BIOS reports it).
#pragma once

#include <cstdint>
#include <optional>

namespace pc {

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
};

// Keys without a character (cursor and function keys) get ASCII 0; scan
// codes the table does not know give nothing.
std::optional<uint16_t> biosKeyWord(uint8_t scanCode, KeyModifiers modifiers);

}  // namespace pc
