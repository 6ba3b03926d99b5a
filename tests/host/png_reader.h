// Reading back the pictures the host writes (PNG through libpng, binary PPM).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace showtest {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // empty when the file could not be read
};

// PNG or PPM by the file's first bytes; 8-bit RGB only.
Picture readPicture(const std::string& path);

}  // namespace showtest
