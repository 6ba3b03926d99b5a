// What the host says on standard error: one line per message, whatever the
// words it quotes hold.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The text with everything that could break the line or drive the terminal
// written out: C0 controls and DEL as \n, \t, \r, \e or \xNN, C1 controls and
// bytes that are not UTF-8 as \xNN, and the backslash itself as \\, so that
// what is shown reads back unambiguously. Printable UTF-8 stays as it is.
std::string escapeForLine(std::string_view text);

// "WHO: MESSAGE\n" with the message escaped: exactly one line.
std::string hostLine(std::string_view who, std::string_view message);

// Writes hostLine(who, message) to standard error.
void sayLine(std::string_view who, std::string_view message);

}  // namespace pc
