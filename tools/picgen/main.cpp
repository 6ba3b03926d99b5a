// picgen OUTDIR: draws the picture show's two pictures, gives them one
// shared palette and writes first_picture.png and second_picture.png.
// The same output on every run: no clock, no random seed from outside.
#include <cstdio>
#include <string>

#include "indexed_png.h"
#include "night_scene.h"
#include "quantize.h"
#include "sphere_scene.h"
#include "tool_files.h"

namespace {

// PLTE holds the 6-bit values widened the way the display shows them, so
// that the file looks right in any viewer and converts back exactly.
uint8_t widen(uint8_t six) {
    return static_cast<uint8_t>(six << 2 | six >> 4);
}

std::string encodePicture(const std::vector<uint8_t>& pixels,
                          const picgen::SixBitPalette& palette) {
    assetconv::IndexedImage image;
    image.width = picgen::pictureWidth;
    image.height = picgen::pictureHeight;
    image.pixels = pixels;
    for (const picgen::SixBitColour& c : palette) {
        image.palette.push_back({widen(c.r), widen(c.g), widen(c.b)});
    }
    return assetconv::encodeIndexedPng(image);
}

// Both pictures or neither: they share one palette.
void generate(toolfiles::ToolRun& run) {
    if (run.args.size() != 1) {
        throw toolfiles::UsageError("usage: picgen OUTDIR");
    }
    const std::string dir = run.args[0];
    const picgen::Canvas first = picgen::renderSphereScene();
    const picgen::Canvas second = picgen::renderNightScene();
    const picgen::PaletteLimits limits;
    const picgen::SixBitPalette palette = picgen::buildSharedPalette({&first, &second}, limits);
    toolfiles::writeOutputs({
        {dir + "/first_picture.png",
         encodePicture(picgen::mapToPalette(first, palette, limits), palette)},
        {dir + "/second_picture.png",
         encodePicture(picgen::mapToPalette(second, palette, limits), palette)},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("picgen", argc, argv, generate);
}
