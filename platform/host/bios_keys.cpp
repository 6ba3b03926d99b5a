/*
 * Turns a scan code and the Shift and Ctrl states into a key word. Function and cursor keys are
 * picked out by range first, the rest are looked up in a US layout table, and codes without an
 * entry give no word.
 */
#include "platform/host/bios_keys.h"

#include <array>

namespace pc {
namespace {

struct KeyChars {
    uint8_t plain = 0;
    uint8_t shifted = 0;
};

// Characters of scan codes 01h-39h on a US layout; 0 where the key has none.
constexpr std::array<KeyChars, 0x3A> charsByScanCode = {{
    {0, 0},     {27, 27},    {'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'},  {'5', '%'},
    {'6', '^'}, {'7', '&'},  {'8', '*'}, {'9', '('}, {'0', ')'}, {'-', '_'},  {'=', '+'},
    {8, 8},     {9, 0},      {'q', 'Q'}, {'w', 'W'}, {'e', 'E'}, {'r', 'R'},  {'t', 'T'},
    {'y', 'Y'}, {'u', 'U'},  {'i', 'I'}, {'o', 'O'}, {'p', 'P'}, {'[', '{'},  {']', '}'},
    {13, 13},   {0, 0},      {'a', 'A'}, {'s', 'S'}, {'d', 'D'}, {'f', 'F'},  {'g', 'G'},
    {'h', 'H'}, {'j', 'J'},  {'k', 'K'}, {'l', 'L'}, {';', ':'}, {'\'', '"'}, {'`', '~'},
    {0, 0},     {'\\', '|'}, {'z', 'Z'}, {'x', 'X'}, {'c', 'C'}, {'v', 'V'},  {'b', 'B'},
    {'n', 'N'}, {'m', 'M'},  {',', '<'}, {'.', '>'}, {'/', '?'}, {0, 0},      {'*', '*'},
    {0, 0},     {' ', ' '},
}};

bool isCharacterless(uint8_t scanCode) {
    // F1-F10 (3Bh-44h) and the cursor block (47h-53h).
    return (scanCode >= 0x3B && scanCode <= 0x44) || (scanCode >= 0x47 && scanCode <= 0x53);
}

}  // namespace

std::optional<uint16_t> biosKeyWord(uint8_t scanCode, KeyModifiers modifiers) {
    const auto word = [scanCode](uint8_t ascii) {
        return static_cast<uint16_t>(static_cast<uint16_t>(scanCode) << 8 | ascii);
    };
    // Has to come before the table check: these codes lie past the table's end at 39h and would
    // otherwise give nothing.
    if (isCharacterless(scanCode)) {
        return word(0);
    }
    if (scanCode >= charsByScanCode.size() || charsByScanCode[scanCode].plain == 0) {
        return std::nullopt;
    }
    const KeyChars chars = charsByScanCode[scanCode];
    // Ctrl wins over Shift, but only for letters: Ctrl+C is scan code 2Eh with 'c' - 'a' + 1 = 3,
    // so 2E03h.
    if (modifiers.ctrl && chars.plain >= 'a' && chars.plain <= 'z') {
        return word(static_cast<uint8_t>(chars.plain - 'a' + 1));
    }
    // Shift+Tab has a shifted character of 0, so it gives 0F00h, not nullopt.
    return word(modifiers.shift ? chars.shifted : chars.plain);
}

}  // namespace pc
