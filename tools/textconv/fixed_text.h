// A text of fixed lines: every line exactly as long as the others, no
// separators in the program's data, only the characters the program can show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tool_files.h"

namespace textconv {

struct TextLayout {
    int lines = 0;
    int columns = 0;
    std::string allowed;  // every character a line may hold
};

// The lines of `text` (each ended by a newline; a CR before it is not part
// of the line) joined without separators. Throws assetconv::AssetError naming
// the rule broken first: "line count", "line length" or "allowed characters".
std::vector<uint8_t> joinFixedLines(std::string_view text, const TextLayout& layout);

// The generated array: `symbol` as a std::array of the bytes.
toolfiles::ByteArray textArray(const std::string& inputName, const std::string& cppNamespace,
                               const std::string& symbol);

}  // namespace textconv
