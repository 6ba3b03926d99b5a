/*
 * Draws a line of text into the picture by way of two intermediate forms. The text first becomes a
 * grid of font cells, then the grid becomes a pixel mask whose corners are shaped by looking at
 * neighbouring cells. The mask is painted in two passes, black parts before the face. Nothing is
 * kept between calls; the only shared data is the constant font table.
 */
#include "block_font.h"

#include <algorithm>
#include <array>
#include <vector>

namespace backdropgen {

namespace {

constexpr int glyphColumns = 5;
constexpr int glyphRows = 7;
constexpr int advanceColumns = 6;  // one blank column between letters

// Seven strings of five characters, top row first; '#' is a filled cell, and layOut reads anything
// else as empty.
struct Glyph {
    char letter;
    std::array<const char*, glyphRows> rows;
};

// Drawn for this show: square shoulders, a flat-topped A, an open 4.
constexpr std::array<Glyph, 41> font = {{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", ".#.#.", ".#.#.", "..#..", ".#.#.", ".#.#.", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"#..#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", "..#..", "..#..", "..#.."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
}};

// Exact match only, so a lower-case letter is not found. The pointer leads into the constant table
// and stays valid; null means there is no such glyph.
const Glyph* findGlyph(char c) {
    const auto g = std::find_if(font.begin(), font.end(),
                                [c](const Glyph& glyph) { return glyph.letter == c; });
    return g == font.end() ? nullptr : &*g;
}

// The text's font cells as one grid, so that neighbours across letters are
// seen too (they never touch: there is a blank column between).
struct CellGrid {
    int columns = 0;
    std::vector<bool> on;
    // Cells outside the grid read as empty, which lets covered() ask for neighbours of edge cells
    // without a range check of its own.
    bool at(int c, int r) const {
        if (c < 0 || r < 0 || c >= columns || r >= glyphRows) {
            return false;
        }
        return on[static_cast<size_t>(r * columns + c)];
    }
};

// Each character takes six columns, the last one included, so "AB" makes a grid of 12 columns with
// B starting at column 6. A character without a glyph still takes up its six columns.
CellGrid layOut(std::string_view text) {
    CellGrid grid;
    grid.columns = static_cast<int>(text.size()) * advanceColumns;
    grid.on.assign(static_cast<size_t>(grid.columns * glyphRows), false);
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = findGlyph(text[i]);
        if (g == nullptr) {
            continue;  // a blank
        }
        for (int r = 0; r < glyphRows; ++r) {
            for (int c = 0; c < glyphColumns; ++c) {
                if (g->rows[static_cast<size_t>(r)][c] == '#') {
                    const int column = static_cast<int>(i) * advanceColumns + c;
                    grid.on[static_cast<size_t>(r * grid.columns + column)] = true;
                }
            }
        }
    }
    return grid;
}

// Whether pixel (px, py) inside cell (c, r) is lettering: the cell itself
// minus chamfers at outer corners, plus fillets where a stroke turns.
bool covered(const CellGrid& g, int c, int r, int px, int py, const TextStyle& s) {
    // The size of a corner triangle follows the shorter side of the cell: a 4x5 cell gives 2.
    const int cut = std::min(s.cellWidth, s.cellHeight) / 2;
    // The corner this pixel is nearest to, and how deep into it it lies.
    const int dx = px < s.cellWidth / 2 ? -1 : 1;
    const int dy = py < s.cellHeight / 2 ? -1 : 1;
    const int fromX = dx < 0 ? px : s.cellWidth - 1 - px;
    const int fromY = dy < 0 ? py : s.cellHeight - 1 - py;
    // With a cut of 2, the pixels at distances (0,0), (1,0) and (0,1) from the corner belong to
    // it, while (1,1) does not.
    const bool inCorner = fromX + fromY < cut;
    const bool side = g.at(c + dx, r);
    const bool vertical = g.at(c, r + dy);
    const bool diagonal = g.at(c + dx, r + dy);
    if (g.at(c, r)) {
        // A corner is cut only if all three cells round it are empty. In the N, cell (1,1) meets
        // (2,2) only diagonally, yet it keeps that corner, so the slanted stroke stays joined; the
        // empty cell (2,1) between them gets a fillet there.
        return !(inCorner && !side && !vertical && !diagonal);
    }
    // An empty cell takes a fillet where a stroke turns round its corner.
    return inCorner && side && vertical;
}

// Returns the mask row by row and sets width and height, which the caller needs to index it.
// Division picks the cell and the remainder the pixel in it: at a cell width of 4, x = 9 is pixel
// 1 of column 2.
std::vector<bool> letterMask(const CellGrid& g, const TextStyle& s, int& width, int& height) {
    width = g.columns * s.cellWidth;
    height = glyphRows * s.cellHeight;
    std::vector<bool> mask(static_cast<size_t>(width * height), false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            mask[static_cast<size_t>(y * width + x)] =
                covered(g, x / s.cellWidth, y / s.cellHeight, x % s.cellWidth, y % s.cellHeight, s);
        }
    }
    return mask;
}

}  // namespace

// Leaves out the blank column after the last letter, which the mask does include. Ten letters at a
// cell width of 4 measure 59 * 4 = 236 pixels, while their mask is 240 wide. Outline and shadow
// are not counted.
int textWidth(std::string_view text, const TextStyle& style) {
    return (static_cast<int>(text.size()) * advanceColumns - 1) * style.cellWidth;
}

// The style must have a face function: calling an empty std::function throws, and by then the
// black parts are already in the picture.
void drawText(Picture& picture, std::string_view text, int x, int y, const TextStyle& style) {
    int width = 0;
    int height = 0;
    const std::vector<bool> mask = letterMask(layOut(text), style, width, height);
    // The range check comes before the mask lookup because rim() and the outline pass ask for
    // positions just outside the mask.
    const auto on = [&](int mx, int my) {
        return mx >= 0 && my >= 0 && mx < width && my < height &&
               mask[static_cast<size_t>(my * width + mx)];
    };
    // True when the pixel or one of its eight neighbours is lettering, so the outlined body also
    // includes the letters themselves.
    const auto rim = [&](int mx, int my) {
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) {
                if (on(mx + ox, my + oy)) {
                    return true;
                }
            }
        }
        return false;
    };
    // The rim reaches one pixel beyond the mask, so the loops must start at -1 and run one
    // further; without this, the rim above the top row and left of the first letter would be lost.
    const int grow = style.outline ? 1 : 0;
    // Shadow first, then the rim, then the face over both.
    for (int my = -grow; my < height + grow; ++my) {
        for (int mx = -grow; mx < width + grow; ++mx) {
            const bool body = style.outline ? rim(mx, my) : on(mx, my);
            if (body) {
                picture.set(x + mx + style.shadowX, y + my + style.shadowY, black);
                picture.set(x + mx, y + my, black);
            }
        }
    }
    // The face needs its own pass: in a single one, a shadow with a negative offset would blacken
    // face pixels already painted.
    for (int my = 0; my < height; ++my) {
        for (int mx = 0; mx < width; ++mx) {
            if (on(mx, my)) {
                // Measured at the pixel's middle, so v stays strictly between 0 and 1: with 35
                // rows it runs from about 0.014 to 0.986.
                const double v = (my + 0.5) / height;
                // The face gets picture coordinates, not mask ones, so a dither pattern runs on
                // unbroken from letter to letter.
                picture.set(x + mx, y + my, style.face(x + mx, y + my, v));
            }
        }
    }
}

void drawCentredText(Picture& picture, std::string_view text, int y, const TextStyle& style) {
    // For a width of 236 the left edge falls at (320 - 236) / 2 = 42. Text wider than the picture
    // starts at a negative x, and Picture::set drops what lies outside.
    drawText(picture, text, (pictureWidth - textWidth(text, style)) / 2, y, style);
}

}  // namespace backdropgen
