// assetconv: checks an indexed PNG against its program's rules and writes it
// out as C++ data. A broken rule stops the build with the file and the rule.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "asset_error.h"
#include "asset_rules.h"
#include "emit_source.h"
#include "indexed_png.h"
#include "layouts.h"
#include "options.h"
#include "tool_files.h"

namespace {

using toolfiles::fileName;
using toolfiles::writeFile;

void convert(const assetconv::Options& o) {
    const assetconv::PngFile png = assetconv::readPng(o.input);
    assetconv::checkRules(png, o.rules);
    assetconv::GeneratedAsset asset;
    asset.inputName = fileName(o.input);
    asset.cppNamespace = o.cppNamespace;
    if (o.pixelSymbol) {
        asset.pixelSymbol = *o.pixelSymbol;
        asset.pixelBlocks = assetconv::arrangePixels(png.image, o.layout);
    }
    if (o.paletteSymbol) {
        asset.paletteSymbol = *o.paletteSymbol;
        asset.palette = assetconv::sixBitPalette(png.image, o.paletteEntries);
    }
    writeFile(o.headerPath, assetconv::headerText(asset));
    writeFile(o.sourcePath, assetconv::sourceText(asset, fileName(o.headerPath)));
}

}  // namespace

int main(int argc, char** argv) {
    assetconv::Options options;
    try {
        options = assetconv::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "assetconv: %s\n", e.what());
        return 2;
    }
    try {
        convert(options);
    } catch (const assetconv::AssetError& e) {
        std::fprintf(stderr, "assetconv: %s: rule '%s' broken: %s\n", options.input.c_str(),
                     e.rule().c_str(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetconv: %s: %s\n", options.input.c_str(), e.what());
        return 1;
    }
    return 0;
}
