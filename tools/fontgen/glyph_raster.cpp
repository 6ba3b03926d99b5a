#include "glyph_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace fontgen {

struct OutlineFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

// Anti-aliased coverage of half a pixel or more counts as ink: the outline's
// own shape, without the hinter's pixel snapping in one direction only.
constexpr int inkThreshold = 128;

// DejaVu Sans: capitals stand 0.729 of the em square tall.
constexpr double capHeightPerEm = 0.729;

int inkWidth(const GlyphBitmap& g) {
    int first = g.width;
    int last = -1;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (g.ink[static_cast<size_t>(y * g.width + x)] != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last < first ? 0 : last - first + 1;
}

// The bitmap cut to the columns that hold ink, placed in the cell.
GlyphBitmap trimmed(const GlyphBitmap& g) {
    int first = g.width;
    int last = -1;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (g.ink[static_cast<size_t>(y * g.width + x)] != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    GlyphBitmap out;
    out.top = g.top;
    out.height = g.height;
    out.width = last < first ? 0 : last - first + 1;
    out.ink.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.ink[static_cast<size_t>(y * out.width + x)] =
                g.ink[static_cast<size_t>(y * g.width + first + x)];
        }
    }
    return out;
}

bool fitsRows(const GlyphBitmap& g, const GlyphBox& box) {
    return g.height == 0 || (g.top >= box.top && g.top + g.height - 1 <= box.bottom);
}

}  // namespace

OutlineFont::OutlineFont(const std::string& path) : face_(new Face) {
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
        FT_Done_FreeType(face_->library);
        delete face_;
        throw std::runtime_error("cannot open the font " + path);
    }
}

OutlineFont::~OutlineFont() {
    FT_Done_Face(face_->face);
    FT_Done_FreeType(face_->library);
    delete face_;
}

GlyphBitmap OutlineFont::renderAt(char ch, int pixelWidth, int pixelHeight,
                                  const GlyphBox& box) const {
    FT_Face face = face_->face;
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(pixelWidth), static_cast<FT_UInt>(pixelHeight));
    if (FT_Load_Char(face, static_cast<FT_ULong>(static_cast<unsigned char>(ch)),
                     FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        throw std::runtime_error(std::string("the font has no glyph for ") + ch);
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphBitmap g;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.top = box.baseline + 1 - face->glyph->bitmap_top;
    g.ink.resize(static_cast<size_t>(g.width * g.height));
    for (int y = 0; y < g.height; ++y) {
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < g.width; ++x) {
            g.ink[static_cast<size_t>(y * g.width + x)] = row[x] >= inkThreshold ? 1 : 0;
        }
    }
    return g;
}

GlyphBitmap OutlineFont::render(char ch, const GlyphBox& box, EmSize size) const {
    GlyphBitmap g = renderAt(ch, size.width, size.height, box);
    // Narrower first: the wide capitals.
    const int maxWidth = box.right - box.left + 1;
    while (inkWidth(g) > maxWidth && size.width > 4) {
        --size.width;
        g = renderAt(ch, size.width, size.height, box);
    }
    // A glyph taller than the box (J, Q, the brackets reach below the
    // baseline) is made shorter until it fits; then one that sticks out is
    // moved into the box, keeping as much of its place on the baseline as it can.
    const int boxRows = box.bottom - box.top + 1;
    while (g.height > boxRows && size.height > 4) {
        --size.height;
        g = renderAt(ch, size.width, size.height, box);
    }
    g.top = std::max(g.top, box.top);
    g.top = std::min(g.top, box.bottom + 1 - g.height);
    if (!fitsRows(g, box) || inkWidth(g) > maxWidth) {
        throw std::runtime_error(std::string("cannot fit the glyph ") + ch);
    }
    return trimmed(g);
}

EmSize OutlineFont::sizeFor(int capHeight, int referenceWidth, const GlyphBox& box) const {
    EmSize size;
    size.height = static_cast<int>(capHeight / capHeightPerEm + 0.5);
    size.width = size.height;
    // The capital H sets the width of all: wide enough to be bold, narrow
    // enough to leave a gap between cells.
    while (size.width > 4 &&
           inkWidth(renderAt('H', size.width, size.height, box)) > referenceWidth) {
        --size.width;
    }
    return size;
}

}  // namespace fontgen
