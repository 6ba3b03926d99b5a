// The rules a program states about its pictures, checked before conversion.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "indexed_png.h"

namespace assetconv {

struct Rules {
    std::optional<int> width;                  // exact width in pixels
    std::optional<int> height;                 // exact height in pixels
    std::vector<int> forbiddenColours;         // indexes no pixel may use
    std::vector<int> allowedColours;           // if any, the only indexes pixels may use
    std::optional<int> maxComponent;           // largest 6-bit palette value allowed
    std::optional<int> paletteEntries;         // most PLTE entries the program can hold
    std::optional<std::string> samePaletteAs;  // another PNG whose PLTE must be equal
};

// The 6-bit DAC value an 8-bit PLTE value stands for, if it stands for one
// exactly: v * 4, or the widened form v << 2 | v >> 4.
std::optional<int> toSixBit(int value8);

// Always checked: 8-bit indexed, 1 to 256 PLTE entries, every pixel inside the
// palette, every PLTE value exactly a 6-bit one. Then the stated rules.
// Throws AssetError naming the rule broken first.
void checkRules(const PngFile& png, const Rules& rules);

}  // namespace assetconv
