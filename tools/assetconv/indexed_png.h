// Reading and writing 8-bit indexed PNG files, the source form of every
// picture of the show.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace assetconv {

struct RgbEntry {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RgbEntry&) const = default;
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;    // width * height colour indexes, row after row
    std::vector<RgbEntry> palette;  // the PLTE entries, 8-bit values, 1 to 256
};

// What the file holds before any rule is applied: the colour type and depth
// are kept so that the rules can say what was wrong.
struct PngFile {
    int width = 0;
    int height = 0;
    int colourType = 0;  // PNG_COLOR_TYPE_*
    int bitDepth = 0;
    IndexedImage image;  // filled only for 8-bit indexed files
};

// Throws AssetError("readable PNG", ...) if the file cannot be read or decoded.
PngFile readPng(const std::string& path);
// The same from an open file, read from its start.
PngFile readPng(std::FILE* file);

// The bytes of an 8-bit indexed PNG; throws AssetError("writable PNG", ...)
// when the image and its palette do not make one.
std::string encodeIndexedPng(const IndexedImage& image);
// Writes one whole or not at all (see toolfiles::writeOutputs).
void writeIndexedPng(const std::string& path, const IndexedImage& image);

}  // namespace assetconv
