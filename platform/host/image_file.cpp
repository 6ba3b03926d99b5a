#include "platform/host/image_file.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/host/host_options.h"
#include "platform/host/output_paths.h"

namespace pc {
namespace {

// Each writer returns 0 or the errno of its failure (EIO when there is none).
int failure() {
    return errno != 0 ? errno : EIO;
}

int ppmTo(std::FILE* file, const RgbImage& image) {
    const size_t bytes = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3;
    errno = 0;
    if (std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height) < 0 ||
        std::fwrite(image.rgb, 1, bytes, file) != bytes) {
        return failure();
    }
    return 0;
}

int pngTo(std::FILE* file, const RgbImage& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return ENOMEM;
    }
    errno = 0;
    // libpng reports errors by longjmp; nothing with a destructor lives
    // between here and the end of the writing.
    if (setjmp(png_jmpbuf(png))) {
        const int error = failure();
        png_destroy_write_struct(&png, &info);
        return error;
    }
    png_init_io(png, file);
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
    return 0;
}

// Writes the picture to a new file beside `path` and renames it over
// `path` once complete, so that a failed write leaves no part of a picture
// (and an existing picture stays until the new one is whole).
std::string writeWhole(const std::string& path, const RgbImage& image,
                       int (*writer)(std::FILE*, const RgbImage&)) {
    int error = 0;
    // Through links to the file they lead to: the rename must replace that
    // file, not the link.
    const std::string file = resolveOutputPath(path, error);
    if (error != 0) {
        return cannotWriteFile(path, error);
    }
    const size_t slash = file.rfind('/');
    const std::string folder = file.substr(0, slash + 1);
    const std::string name = file.substr(slash + 1);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = folder + "." + name.substr(0, 200) + "." + std::to_string(getpid()) + "-" +
               std::to_string(attempt) + ".part";
        // 0666 less the umask, as the file itself would be made.
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return cannotWriteFile(path, errno);
        }
    }
    if (fd < 0) {
        return cannotWriteFile(path, EEXIST);
    }
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
        error = errno;
        close(fd);
        unlink(temp.c_str());
        return cannotWriteFile(path, error);
    }
    error = writer(stream, image);
    // fclose flushes: its result decides as much as the writes do.
    errno = 0;
    if (std::fclose(stream) != 0 && error == 0) {
        error = failure();
    }
    if (error == 0 && std::rename(temp.c_str(), file.c_str()) != 0) {
        error = failure();
    }
    if (error != 0) {
        unlink(temp.c_str());
        return error == ENOMEM ? "out of memory writing '" + path + "'"
                               : cannotWriteFile(path, error);
    }
    return {};
}

}  // namespace

std::string writePpm(const std::string& path, const RgbImage& image) {
    return writeWhole(path, image, &ppmTo);
}

std::string writePng(const std::string& path, const RgbImage& image) {
    return writeWhole(path, image, &pngTo);
}

std::string writeImage(const std::string& path, const RgbImage& image) {
    return fileExtension(path) == "png" ? writePng(path, image) : writePpm(path, image);
}

}  // namespace pc
