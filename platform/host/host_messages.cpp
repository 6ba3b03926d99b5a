/*
 * Builds the host's message lines and writes them to standard error. hostLine() escapes both the
 * name and the message before it adds the only raw line feed. escapeForLine() walks the bytes and
 * lets utf8Length() decide which of those from 0x80 up may stay as they are.
 */
#include "platform/host/host_messages.h"

#include <cstdint>
#include <cstdio>

namespace pc {
namespace {

// Always two digits, so a hex digit that follows in the text is not read as part of the escape.
void appendHex(std::string& out, uint8_t byte) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0x0F]);
}

void appendControl(std::string& out, uint8_t byte) {
    switch (byte) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case 0x1B:
            out += "\\e";
            break;
        default:
            appendHex(out, byte);
            break;
    }
}

// The length of the well-formed UTF-8 sequence at the start of `s` (shortest
// form, no surrogates, at most U+10FFFF), or 0 when there is none.
size_t utf8Length(std::string_view s, char32_t& code) {
    // The text must hold at least one byte; escapeForLine() calls this only inside its loop.
    const auto b0 = static_cast<uint8_t>(s[0]);
    size_t n = 0;
    char32_t min = 0;
    // C0 and C1 are left out because they could only start an overlong form. Overlong forms after
    // E0 or F0 are caught by min: E0 80 80 decodes to 0, below 0x800.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        code = b0 & 0x1Fu;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        code = b0 & 0x0Fu;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        code = b0 & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < n) {
        return 0;
    }
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<uint8_t>(s[i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | (b & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : n;
}

}  // namespace

std::string escapeForLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (byte < 0x20 || byte == 0x7F) {
            appendControl(out, byte);
            ++i;
        } else if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
            ++i;
        } else {
            char32_t code = 0;
            const size_t n = utf8Length(text.substr(i), code);
            // C1 controls (U+0080 to U+009F) act on some terminals as ESC does.
            if (n == 0 || code < 0xA0) {
                for (size_t k = 0; k < (n == 0 ? 1 : n); ++k) {
                    appendHex(out, static_cast<uint8_t>(text[i + k]));
                }
                // After a malformed byte only that byte is skipped, so a valid character right
                // behind it is still recognised.
                i += n == 0 ? 1 : n;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
        }
    }
    return out;
}

std::string hostLine(std::string_view who, std::string_view message) {
    std::string line = escapeForLine(who);
    line += ": ";
    line += escapeForLine(message);
    line += '\n';
    return line;
}

void sayLine(std::string_view who, std::string_view message) {
    const std::string line = hostLine(who, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace pc
