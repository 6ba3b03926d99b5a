// picgen OUTDIR: draws the picture show's two pictures, gives them one
// shared palette and writes first_picture.png and second_picture.png.
// The same output on every run: no clock, no random seed from outside.
#include <cstdio>
#include <string>

#include "asset_error.h"
#include "indexed_png.h"
#include "night_scene.h"
#include "quantize.h"
#include "sphere_scene.h"

namespace {

// PLTE holds the 6-bit values widened the way the display shows them, so
// that the file looks right in any viewer and converts back exactly.
uint8_t widen(uint8_t six) {
    return static_cast<uint8_t>(six << 2 | six >> 4);
}

void writePicture(const std::string& path, const std::vector<uint8_t>& pixels,
                  const picgen::SixBitPalette& palette) {
    assetconv::IndexedImage image;
    image.width = picgen::pictureWidth;
    image.height = picgen::pictureHeight;
    image.pixels = pixels;
    for (const picgen::SixBitColour& c : palette) {
        image.palette.push_back({widen(c.r), widen(c.g), widen(c.b)});
    }
    assetconv::writeIndexedPng(path, image);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picgen OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const picgen::Canvas first = picgen::renderSphereScene();
    const picgen::Canvas second = picgen::renderNightScene();
    const picgen::PaletteLimits limits;
    const picgen::SixBitPalette palette = picgen::buildSharedPalette({&first, &second}, limits);
    try {
        writePicture(dir + "/first_picture.png", picgen::mapToPalette(first, palette, limits),
                     palette);
        writePicture(dir + "/second_picture.png", picgen::mapToPalette(second, palette, limits),
                     palette);
    } catch (const assetconv::AssetError& e) {
        std::fprintf(stderr, "picgen: %s: %s\n", e.rule().c_str(), e.what());
        return 1;
    }
    return 0;
}
