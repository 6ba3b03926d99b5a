// One glyph of an outline font as a one-bit bitmap that fits a box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// Where a glyph may put ink inside its cell, in cell pixels.
struct GlyphBox {
    int left = 1;       // first column that may take ink
    int right = 14;     // last column that may take ink
    int top = 2;        // first row that may take ink
    int bottom = 29;    // last row that may take ink
    int baseline = 26;  // last row of a capital letter's ink
};

// A rendered glyph cut to the columns that hold ink.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int top = 0;               // cell row of the bitmap's first row
    std::vector<uint8_t> ink;  // width * height, 1 where the glyph has ink
};

// The em square in pixels, across and down.
struct EmSize {
    int width = 0;
    int height = 0;
};

class OutlineFont {
  public:
    explicit OutlineFont(const std::string& path);
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    // The em size whose capitals are `capHeight` rows tall and whose H is
    // `referenceWidth` columns wide or just under.
    EmSize sizeFor(int capHeight, int referenceWidth, const GlyphBox& box) const;
    // Renders `ch` at `size`, made narrower and then smaller until it fits
    // the box, on the box's baseline.
    GlyphBitmap render(char ch, const GlyphBox& box, EmSize size) const;

  private:
    GlyphBitmap renderAt(char ch, int pixelWidth, int pixelHeight, const GlyphBox& box) const;
    struct Face;
    Face* face_;
};

}  // namespace fontgen
