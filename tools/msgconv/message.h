// A DOS message from its plain-text source: each line of the file followed
// by the program's line-break bytes, then the terminator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tool_files.h"

namespace msgconv {

struct MessageRules {
    std::optional<int> lines;      // exact number of lines
    std::optional<int> maxWidth;   // longest line, in characters
    std::vector<uint8_t> lineEnd;  // written after every line
    char terminator = '$';         // ends the string; may not occur in it
};

// The rule a text broke, and where.
using MessageError = toolfiles::ToolError;

// `text` is the file as read: lines ended by LF, the last one too. Only
// printable ASCII is allowed in a line, so that what DOS prints is what the
// file shows. Throws MessageError naming the first rule broken.
std::vector<uint8_t> buildMessage(const std::string& text, const MessageRules& rules);

// Parses "0A0D" into its bytes; nullopt if it is not pairs of hex digits.
std::optional<std::vector<uint8_t>> parseHexBytes(const std::string& hex);

// The generated array: `extern const std::array<char, N> SYMBOL`.
toolfiles::ByteArray messageArray(const std::string& inputName, const std::string& cppNamespace,
                                  const std::string& symbol);

}  // namespace msgconv
