/*
 * Loads a picture file into tightly packed RGB bytes, choosing the decoder by the leading bytes
 * and not by the file name. Both decoders answer bad input with an empty Picture, so callers need
 * only check whether rgb is empty.
 */
#include "png_reader.h"

#include <png.h>

#include <cstdio>
#include <sstream>

#include "child_process.h"

namespace showtest {
namespace {

Picture readPpm(const std::string& data) {
    std::istringstream in(data);
    std::string magic;
    int maxValue = 0;
    Picture p;
    in >> magic >> p.width >> p.height >> maxValue;
    // Extraction stops before the single whitespace byte that ends the header; skipping it puts
    // tellg at the first pixel.
    in.get();
    if (magic != "P6" || maxValue != 255 || p.width <= 0 || p.height <= 0) {
        return {};
    }
    const auto bytes = static_cast<size_t>(p.width * p.height * 3);
    const auto start = static_cast<size_t>(in.tellg());
    // A 2x1 picture after an 11-byte header must total 17 bytes; shorter or longer files are
    // rejected.
    if (data.size() != start + bytes) {
        return {};
    }
    p.rgb.assign(data.begin() + static_cast<std::ptrdiff_t>(start), data.end());
    return p;
}

Picture readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return {};
    }
    // Must precede PNG_IMAGE_SIZE, which computes the buffer size from this format.
    image.format = PNG_FORMAT_RGB;
    Picture p;
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr) == 0) {
        return {};
    }
    return p;
}

}  // namespace

Picture readPicture(const std::string& path) {
    const std::string data = readFile(path);
    if (data.rfind("\x89PNG", 0) == 0) {
        return readPng(path);
    }
    return readPpm(data);
}

}  // namespace showtest
