/*
 * Decides whether a decoded picture may be converted, and throws an AssetError with the rule's
 * name and the finding at the first rule that fails. The checks run in a fixed order, and the
 * first one establishes what the rest rely on: a filled image whose pixels all lie inside a
 * palette of 1 to 256 entries. Rules left unset are passed over, while the indexed form and the
 * 6-bit palette values are required of every picture. Nothing is changed or kept here, except that
 * the palette comparison reads a second PNG from disk.
 */
#include "asset_rules.h"

#include <algorithm>
#include <string>

#include "asset_error.h"

namespace assetconv {

namespace {

constexpr int pngColourTypePalette = 3;  // PNG_COLOR_TYPE_PALETTE

// Turns the PNG colour type into words for the error text; a number outside the five listed is
// printed as it is.
std::string describeColourType(int colourType) {
    switch (colourType) {
        case 0:
            return "greyscale";
        case 2:
            return "RGB";
        case 3:
            return "indexed";
        case 4:
            return "greyscale with alpha";
        case 6:
            return "RGBA";
        default:
            return "colour type " + std::to_string(colourType);
    }
}

void checkIndexed(const PngFile& png) {
    if (png.colourType != pngColourTypePalette || png.bitDepth != 8) {
        throw AssetError("indexed 8-bit", "the file is " + describeColourType(png.colourType) +
                                              " with " + std::to_string(png.bitDepth) +
                                              "-bit samples");
    }
    // From here on the image is known to be filled, since readPng leaves it empty for other colour
    // types and depths.
    const IndexedImage& image = png.image;
    if (image.palette.empty() || image.palette.size() > 256) {
        throw AssetError("indexed 8-bit",
                         "the palette has " + std::to_string(image.palette.size()) + " entries");
    }
    // Indexes count from 0, so a palette of 16 entries allows 0 to 15 and a pixel of 16 fails.
    // With 256 entries no 8-bit pixel can fail.
    const auto outside = std::find_if(image.pixels.begin(), image.pixels.end(),
                                      [&](uint8_t c) { return c >= image.palette.size(); });
    if (outside != image.pixels.end()) {
        // The position in the pixel vector becomes column and row through the width: position 325
        // in a picture 320 wide is (5, 1). The width cannot be 0 here, because a pixel was found.
        const auto at = static_cast<size_t>(outside - image.pixels.begin());
        throw AssetError("indexed 8-bit",
                         "pixel (" + std::to_string(at % static_cast<size_t>(image.width)) + ", " +
                             std::to_string(at / static_cast<size_t>(image.width)) +
                             ") uses colour " + std::to_string(*outside) + ", past the palette's " +
                             std::to_string(image.palette.size()) + " entries");
    }
}

void checkSixBit(const IndexedImage& image, const Rules& rules) {
    // Kept in 6-bit units, the same as maxComponent, so a PLTE value of 252 counts as 63. Every
    // palette entry takes part, whether or not a pixel uses it.
    int largest = 0;
    for (size_t i = 0; i < image.palette.size(); ++i) {
        const RgbEntry& e = image.palette[i];
        for (const int v : {int{e.r}, int{e.g}, int{e.b}}) {
            const std::optional<int> six = toSixBit(v);
            if (!six) {
                throw AssetError("6-bit palette", "entry " + std::to_string(i) + " holds " +
                                                      std::to_string(v) +
                                                      ", which is no 6-bit DAC value");
            }
            largest = std::max(largest, *six);
        }
    }
    if (rules.maxComponent && largest > *rules.maxComponent) {
        throw AssetError("maximum component", "the palette reaches " + std::to_string(largest) +
                                                  ", above " + std::to_string(*rules.maxComponent));
    }
    if (rules.paletteEntries && static_cast<int>(image.palette.size()) > *rules.paletteEntries) {
        throw AssetError("palette entries",
                         "the palette has " + std::to_string(image.palette.size()) +
                             " entries, more than " + std::to_string(*rules.paletteEntries));
    }
}

void checkSize(const PngFile& png, const Rules& rules) {
    // An unset dimension accepts any size and is printed as "any". With only a width of 320 set, a
    // 640x200 picture reports "640x200, not 320xany".
    const bool wrongWidth = rules.width && png.width != *rules.width;
    const bool wrongHeight = rules.height && png.height != *rules.height;
    if (wrongWidth || wrongHeight) {
        throw AssetError("exact size", "the picture is " + std::to_string(png.width) + "x" +
                                           std::to_string(png.height) + ", not " +
                                           (rules.width ? std::to_string(*rules.width) : "any") +
                                           "x" +
                                           (rules.height ? std::to_string(*rules.height) : "any"));
    }
}

void checkForbidden(const IndexedImage& image, const Rules& rules) {
    // The order of the list decides which colour is reported when several are present. The count
    // covers that one colour only.
    for (const int colour : rules.forbiddenColours) {
        const auto first = std::find(image.pixels.begin(), image.pixels.end(), colour);
        if (first == image.pixels.end()) {
            continue;
        }
        const auto at = static_cast<size_t>(first - image.pixels.begin());
        const auto count = std::count(image.pixels.begin(), image.pixels.end(), colour);
        throw AssetError("forbidden colour",
                         std::to_string(count) + " pixels use colour " + std::to_string(colour) +
                             ", the first at (" +
                             std::to_string(at % static_cast<size_t>(image.width)) + ", " +
                             std::to_string(at / static_cast<size_t>(image.width)) + ")");
    }
}

void checkAllowed(const IndexedImage& image, const Rules& rules) {
    // An empty list means no restriction, not that every colour is refused.
    if (rules.allowedColours.empty()) {
        return;
    }
    const auto allowed = [&](uint8_t c) {
        return std::find(rules.allowedColours.begin(), rules.allowedColours.end(), int{c}) !=
               rules.allowedColours.end();
    };
    const auto first = std::find_if_not(image.pixels.begin(), image.pixels.end(), allowed);
    if (first == image.pixels.end()) {
        return;
    }
    const auto at = static_cast<size_t>(first - image.pixels.begin());
    // Counts the pixels of all colours outside the set, whereas the message names just the first
    // such colour met in row order.
    const auto count = std::count_if(image.pixels.begin(), image.pixels.end(),
                                     [&](uint8_t c) { return !allowed(c); });
    throw AssetError("allowed colours",
                     std::to_string(count) + " pixels use colours outside the allowed set, the " +
                         "first colour " + std::to_string(*first) + " at (" +
                         std::to_string(at % static_cast<size_t>(image.width)) + ", " +
                         std::to_string(at / static_cast<size_t>(image.width)) + ")");
}

void checkSamePalette(const IndexedImage& image, const Rules& rules) {
    if (!rules.samePaletteAs) {
        return;
    }
    PngFile other;
    try {
        // The other file is only decoded, not put through the rules. If it is not 8-bit indexed
        // its palette comes back empty and cannot match, as this picture has at least one entry by
        // now.
        other = readPng(*rules.samePaletteAs);
    } catch (const AssetError& e) {
        // Thrown again with the other file's path in front, because the plain message would not
        // say which of the two pictures could not be read.
        throw AssetError("same palette", *rules.samePaletteAs + ": " + e.what());
    }
    // Compares the 8-bit entries, their number and their order. A palette with 252 therefore
    // differs from one with 255, though both stand for 63.
    if (other.image.palette != image.palette) {
        throw AssetError("same palette",
                         "the palette differs from that of " + *rules.samePaletteAs);
    }
}

}  // namespace

std::optional<int> toSixBit(int value8) {
    if (value8 < 0 || value8 > 255) {
        return std::nullopt;
    }
    // Drops the low two bits, then accepts the value only if one of the two forms gives it back.
    // 128 and 130 both yield 32, since 32 << 2 is 128 and 32 >> 4 adds 2, while 129 and 131 match
    // neither form and yield nothing.
    const int six = value8 >> 2;
    if (value8 == six << 2 || value8 == (six << 2 | six >> 4)) {
        return six;
    }
    return std::nullopt;
}

void checkRules(const PngFile& png, const Rules& rules) {
    // Has to stay first, because the later checks read the image and its palette without asking
    // whether they were filled.
    checkIndexed(png);
    checkSize(png, rules);
    checkSixBit(png.image, rules);
    checkForbidden(png.image, rules);
    checkAllowed(png.image, rules);
    checkSamePalette(png.image, rules);
}

}  // namespace assetconv
