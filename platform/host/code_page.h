// The PC's character set (code page 437) on a Linux terminal.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The bytes as UTF-8: 00h-7Fh stay as they are (controls included, so that
// CR, LF and BEL still act), 80h-FFh become the letters, box lines and
// symbols the text screen's font shows for them.
std::string cp437ToUtf8(std::string_view bytes);

}  // namespace pc
