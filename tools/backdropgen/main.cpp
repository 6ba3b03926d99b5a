// backdropgen FILE.png: draws the hidden part's backdrop and writes it with
// the part's palette. The same output on every run: no clock, no outside seed.
#include <cstdio>

#include "asset_error.h"
#include "backdrop_scene.h"
#include "indexed_png.h"
#include "mandel/mandel_palette.h"

namespace {

// PLTE holds the 6-bit values widened the way the display shows them, so
// that the file looks right in any viewer and converts back exactly.
uint8_t widen(uint8_t six) {
    return static_cast<uint8_t>(six << 2 | six >> 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: backdropgen FILE.png\n");
        return 2;
    }
    const backdropgen::Picture picture = backdropgen::drawBackdrop();
    assetconv::IndexedImage image;
    image.width = backdropgen::pictureWidth;
    image.height = backdropgen::pictureHeight;
    image.pixels = picture.pixels;
    for (size_t entry = 0; entry < 256; ++entry) {
        const auto& p = mandel::MandelPalette;
        image.palette.push_back(
            {widen(p[entry * 3]), widen(p[entry * 3 + 1]), widen(p[entry * 3 + 2])});
    }
    try {
        assetconv::writeIndexedPng(argv[1], image);
    } catch (const assetconv::AssetError& e) {
        std::fprintf(stderr, "backdropgen: %s: %s\n", e.rule().c_str(), e.what());
        return 1;
    }
    return 0;
}
