// ornamentgen OUTDIR: draws the end scroller's background, 320x200 pixels of
// two values, and writes it as OUTDIR/background_picture.png: 0 for the
// figure, a rose window in the middle, and 1 for the plain field around it.
// The PLTE holds the two blues the scroller shows them in. The same output on
// every run.
#include <cstdio>
#include <string>

#include "indexed_png.h"
#include "rose_window.h"
#include "tool_files.h"

namespace {

constexpr int pictureWidth = 320;
constexpr int pictureHeight = 200;
constexpr double pixelWidth = 5.0 / 6.0;  // in pixel heights, on a 4:3 screen
constexpr int samples = 4;                // per pixel side; the majority decides

constexpr uint8_t figureValue = 0;
constexpr uint8_t fieldValue = 1;

// A pixel is figure where most of its samples are.
uint8_t pixelValue(int x, int y) {
    int hits = 0;
    for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
            const double sx = (x + (i + 0.5) / samples - pictureWidth / 2.0) * pixelWidth;
            const double sy = y + (j + 0.5) / samples - pictureHeight / 2.0;
            hits += ornamentgen::onRoseWindow(sx, sy) ? 1 : 0;
        }
    }
    return 2 * hits > samples * samples ? figureValue : fieldValue;
}

// 6-bit DAC values widened as the display shows them.
uint8_t widen(uint8_t six) {
    return static_cast<uint8_t>(six << 2 | six >> 4);
}

void generate(toolfiles::ToolRun& run) {
    if (run.args.size() != 1) {
        throw toolfiles::UsageError("usage: ornamentgen OUTDIR");
    }
    assetconv::IndexedImage picture;
    picture.width = pictureWidth;
    picture.height = pictureHeight;
    picture.palette = {{0, 0, widen(28)}, {0, 0, widen(20)}};
    size_t field = 0;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            picture.pixels.push_back(pixelValue(x, y));
            field += picture.pixels.back() == fieldValue ? 1 : 0;
        }
    }
    assetconv::writeIndexedPng(run.args[0] + "/background_picture.png", picture);
    std::printf("field: %zu of %d pixels (%.1f %%)\n", field, pictureWidth * pictureHeight,
                100.0 * static_cast<double>(field) / (pictureWidth * pictureHeight));
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("ornamentgen", argc, argv, generate);
}
