// Writing the generated C++ files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetconv {

struct GeneratedAsset {
    std::string inputName;  // the PNG's file name, for the banner
    std::string cppNamespace;
    std::string pixelSymbol;                        // empty: no pixel data
    std::vector<std::vector<uint8_t>> pixelBlocks;  // one block, or two halves
    std::string paletteSymbol;                      // empty: no palette
    std::vector<uint8_t> palette;
};

// The header declares the pixel data (defined in the source) and defines the
// palette as an inline constexpr array, so that programs can derive palettes
// from it at compile time.
std::string headerText(const GeneratedAsset& asset);
std::string sourceText(const GeneratedAsset& asset, const std::string& headerFileName);

}  // namespace assetconv
