// backdropgen FILE.png: draws the hidden part's backdrop and writes it with
// the part's palette. The same output on every run: no clock, no outside seed.

#include "backdrop_scene.h"
#include "indexed_png.h"
#include "mandel/mandel_palette.h"
#include "tool_files.h"

namespace {

// PLTE holds the 6-bit values widened the way the display shows them, so
// that the file looks right in any viewer and converts back exactly.
uint8_t widen(uint8_t six) {
    return static_cast<uint8_t>(six << 2 | six >> 4);
}

void generate(toolfiles::ToolRun& run) {
    if (run.args.size() != 1) {
        throw toolfiles::UsageError("usage: backdropgen FILE.png");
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
    assetconv::writeIndexedPng(run.args[0], image);
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("backdropgen", argc, argv, generate);
}
