#include "platform/host/image_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/host/host_options.h"

namespace pc {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string cannotWrite(const std::string& path) {
    return "cannot write '" + path + "'";
}

}  // namespace

std::string writePpm(const std::string& path, const RgbImage& image) {
    File file(std::fopen(path.c_str(), "wbe"));
    if (!file) {
        return cannotWrite(path);
    }
    const size_t bytes = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3;
    const bool ok = std::fprintf(file.get(), "P6\n%d %d\n255\n", image.width, image.height) > 0 &&
                    std::fwrite(image.rgb, 1, bytes, file.get()) == bytes;
    // fclose flushes: its result decides as much as the writes do.
    if (std::fclose(file.release()) != 0 || !ok) {
        return cannotWrite(path);
    }
    return {};
}

std::string writePng(const std::string& path, const RgbImage& image) {
    File file(std::fopen(path.c_str(), "wbe"));
    if (!file) {
        return cannotWrite(path);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory writing '" + path + "'";
    }
    // libpng reports errors by longjmp; nothing with a destructor lives
    // between here and the end of the writing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return cannotWrite(path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, image.rgb + static_cast<size_t>(y) * stride);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file.release()) != 0) {
        return cannotWrite(path);
    }
    return {};
}

std::string writeImage(const std::string& path, const RgbImage& image) {
    return fileExtension(path) == "png" ? writePng(path, image) : writePpm(path, image);
}

}  // namespace pc
