// texgen OUT.png: draws the rotozoomer's texture and writes it with
// RotozoomPalette (entries 33 to 47; every other entry black) as its PLTE.
// The same output on every run: nothing random, nothing from outside.
#include <array>
#include <string>

#include "indexed_png.h"
#include "rose_window.h"
#include "tool_files.h"

namespace {

struct SixBit {
    uint8_t r, g, b;
};

// Entries 33 to 47 of the palette the texture is shown in.
constexpr std::array<SixBit, 15> rotozoomColours = {{
    {63, 63, 63},
    {39, 29, 27},
    {5, 23, 40},
    {20, 20, 26},
    {63, 13, 34},
    {63, 31, 44},
    {53, 37, 31},
    {60, 44, 38},
    {63, 46, 41},
    {63, 24, 37},
    {13, 21, 35},
    {62, 39, 39},
    {63, 30, 29},
    {31, 31, 33},
    {54, 54, 57},
}};
constexpr size_t firstColour = 33;
constexpr size_t paletteEntries = 48;

// Widened the way the display shows a 6-bit value, so that the file looks
// right in any viewer and converts back exactly.
uint8_t widen(uint8_t six) {
    return static_cast<uint8_t>(six << 2 | six >> 4);
}

void generate(toolfiles::ToolRun& run) {
    if (run.args.size() != 1) {
        throw toolfiles::UsageError("usage: texgen OUT.png");
    }
    assetconv::IndexedImage image;
    image.width = texgen::textureWidth;
    image.height = texgen::textureHeight;
    image.pixels = texgen::renderRoseWindow();
    image.palette.resize(paletteEntries);
    for (size_t i = 0; i < rotozoomColours.size(); ++i) {
        const SixBit& c = rotozoomColours[i];
        image.palette[firstColour + i] = {widen(c.r), widen(c.g), widen(c.b)};
    }
    assetconv::writeIndexedPng(run.args[0], image);
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("texgen", argc, argv, generate);
}
