// Writing one RGB picture to a file, as PNG (libpng) or binary PPM.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

struct RgbImage {
    int width = 0;
    int height = 0;
    const uint8_t* rgb = nullptr;  // width * height * 3 bytes, row after row
};

// The format follows the extension (.png, otherwise PPM). Returns an empty
// string on success, else a one-line reason with the system's words. The
// picture is written beside `path` and renamed to it when whole: a failed
// write leaves nothing.
std::string writeImage(const std::string& path, const RgbImage& image);
std::string writePng(const std::string& path, const RgbImage& image);
std::string writePpm(const std::string& path, const RgbImage& image);

}  // namespace pc
