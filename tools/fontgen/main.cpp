// fontgen FONT.ttf OUTDIR: renders the end scroller's glyphs into a 320x200
// picture of 16x32 cells, 20 to a row, the cell of character code c at
// (c - 30) mod 20 across and (c - 30) div 20 down, and writes it as
// OUTDIR/font_picture.png: 0 for paper, 1 for ink. Only the cells of the
// digits, the capitals and the marks below get ink. The same output on every
// run for the same font and FreeType.
#include <string>
#include <string_view>

#include "glyph_raster.h"
#include "indexed_png.h"
#include "tool_files.h"

namespace {

constexpr int pictureWidth = 320;
constexpr int pictureHeight = 200;
constexpr int cellWidth = 16;
constexpr int cellHeight = 32;
constexpr int cellsPerRow = 20;
constexpr int firstCode = 30;

// Capitals 24 rows tall on a 28-row box: room below the baseline for the
// comma's tail, and the top and bottom two rows of the cell stay free.
constexpr int capHeight = 24;
constexpr int referenceWidth = 13;

constexpr std::string_view marks = "!&(),-./:;<=>?\"";

bool hasInk(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') ||
           marks.find(ch) != std::string_view::npos;
}

void placeGlyph(assetconv::IndexedImage& picture, int code, const fontgen::GlyphBitmap& g) {
    const int cell = code - firstCode;
    const int cellX = cellWidth * (cell % cellsPerRow);
    const int cellY = cellHeight * (cell / cellsPerRow);
    const int left = (cellWidth - g.width) / 2;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (g.ink[static_cast<size_t>(y * g.width + x)] != 0) {
                const int px = cellX + left + x;
                const int py = cellY + g.top + y;
                picture.pixels[static_cast<size_t>(py * pictureWidth + px)] = 1;
            }
        }
    }
}

void generate(toolfiles::ToolRun& run) {
    if (run.args.size() != 2) {
        throw toolfiles::UsageError("usage: fontgen FONT.ttf OUTDIR");
    }
    const fontgen::OutlineFont font(run.args[0]);
    const fontgen::GlyphBox box;
    const fontgen::EmSize size = font.sizeFor(capHeight, referenceWidth, box);
    assetconv::IndexedImage picture;
    picture.width = pictureWidth;
    picture.height = pictureHeight;
    picture.pixels.assign(static_cast<size_t>(pictureWidth * pictureHeight), 0);
    picture.palette = {{0, 0, 0}, {255, 255, 255}};
    for (int code = 32; code < 127; ++code) {
        const char ch = static_cast<char>(code);
        if (hasInk(ch)) {
            placeGlyph(picture, code, font.render(ch, box, size));
        }
    }
    assetconv::writeIndexedPng(run.args[1] + "/font_picture.png", picture);
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("fontgen", argc, argv, generate);
}
