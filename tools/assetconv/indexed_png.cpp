// libpng reports errors by longjmp; each libpng session below lives in one
// function whose locals that change after setjmp are volatile or reached
// through pointers, and every C++ object it fills is owned by the caller.
#include "indexed_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>

#include "asset_error.h"
#include "tool_files.h"

namespace assetconv {

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The show's pictures are at most 640 pixels a side; a larger header is a
// broken file, and trusting it would allocate gigabytes for the pixels.
constexpr png_uint_32 largestSide = 2048;

// Starts as an empty string, so the caller can print the message even when libpng gave up without
// calling the error handler.
struct ErrorSink {
    char message[256] = {};
};

// Copies the text before jumping, since libpng may have built it in a buffer that does not outlive
// the jump. Messages longer than 255 characters are cut. libpng requires that this handler does
// not return; the jump lands at the setjmp in decode or encode.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message);
    png_longjmp(png, 1);
}

// Drops warnings; without a handler of its own libpng would print them to stderr.
void onPngWarning(png_structp, png_const_charp) {}

// Decodes into `out`; returns false with `sink` holding libpng's message.
bool decode(std::FILE* file, PngFile* out, std::vector<png_bytep>* rows, ErrorSink* sink) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, sink, onPngError, onPngWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // A failed info struct and a later libpng error share this cleanup. png and info are set
    // before setjmp and not changed after it, so both still hold their values when the jump comes
    // back here.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Must come before png_read_info, which applies the limits while it reads the header. At one
    // byte a pixel they cap the pixel buffer at 2048 * 2048 bytes, 4 MiB.
    png_set_user_limits(png, largestSide, largestSide);
    png_init_io(png, file);
    png_read_info(png, info);
    out->width = static_cast<int>(png_get_image_width(png, info));
    out->height = static_cast<int>(png_get_image_height(png, info));
    out->colourType = png_get_color_type(png, info);
    out->bitDepth = png_get_bit_depth(png, info);
    // For other files the header facts are enough: the function still returns true with an empty
    // image, and checkIndexed later reports the type and depth.
    if (out->colourType == PNG_COLOR_TYPE_PALETTE && out->bitDepth == 8) {
        png_colorp entries = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &entries, &count);
        out->image.palette.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            out->image.palette[static_cast<size_t>(i)] = {entries[i].red, entries[i].green,
                                                          entries[i].blue};
        }
        out->image.width = out->width;
        out->image.height = out->height;
        out->image.pixels.resize(static_cast<size_t>(out->width) *
                                 static_cast<size_t>(out->height));
        // The row pointers point into the pixel vector, so it must have its full size before they
        // are taken and must not be resized while libpng writes through them. Row 2 of a picture
        // 320 wide starts at byte 640.
        rows->resize(static_cast<size_t>(out->height));
        for (size_t y = 0; y < rows->size(); ++y) {
            (*rows)[y] = out->image.pixels.data() + y * static_cast<size_t>(out->width);
        }
        png_read_image(png, rows->data());
        // Reads on to the end of the file, so an error libpng raises after the pixel data still
        // makes the decode fail.
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), size);
}

// A string needs no flushing, but a null callback would make libpng use its default, which treats
// the I/O pointer as a FILE.
void flushNothing(png_structp) {}

bool encode(std::string* file, const IndexedImage* image, std::vector<png_color>* entries,
            std::vector<png_bytep>* rows, ErrorSink* sink) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, onPngError, onPngWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // Sends the output to appendBytes with the string as its I/O pointer, so it has to precede the
    // first write.
    png_set_write_fn(png, file, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image->width),
                 static_cast<png_uint_32>(image->height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, entries->data(), static_cast<int>(entries->size()));
    png_write_info(png, info);
    png_write_image(png, rows->data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

PngFile readPng(std::FILE* file) {
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        throw AssetError("readable PNG", "not a PNG file");
    }
    // decode does not tell libpng that the signature was already read, so libpng expects to find
    // those 8 bytes itself.
    std::rewind(file);
    PngFile result;
    std::vector<png_bytep> rows;
    ErrorSink sink;
    if (!decode(file, &result, &rows, &sink)) {
        throw AssetError("readable PNG", std::string("libpng: ") + sink.message);
    }
    return result;
}

PngFile readPng(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw AssetError("readable PNG", "cannot open the file");
    }
    return readPng(file.get());
}

std::string encodeIndexedPng(const IndexedImage& image) {
    // The row pointers below are computed from width and height alone, so a shorter pixel vector
    // would have libpng read past its end. The palette limit is what 8-bit indexes can reach.
    if (image.palette.empty() || image.palette.size() > 256 ||
        image.pixels.size() !=
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        throw AssetError("writable PNG", "image and palette sizes do not fit");
    }
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (size_t y = 0; y < rows.size(); ++y) {
        // libpng's row pointers are not const; it only reads them here.
        rows[y] = const_cast<png_bytep>(image.pixels.data() + y * static_cast<size_t>(image.width));
    }
    std::vector<png_color> entries;
    for (const RgbEntry& e : image.palette) {
        entries.push_back({e.r, e.g, e.b});
    }
    std::string file;
    ErrorSink sink;
    if (!encode(&file, &image, &entries, &rows, &sink)) {
        throw AssetError("writable PNG", std::string("libpng: ") + sink.message);
    }
    return file;
}

void writeIndexedPng(const std::string& path, const IndexedImage& image) {
    // The encoding is complete before writeFile is called, so an image that cannot be encoded
    // throws without touching the path.
    toolfiles::writeFile(path, encodeIndexedPng(image));
}

}  // namespace assetconv
