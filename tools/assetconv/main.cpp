// assetconv: checks an indexed PNG against its program's rules and writes it
// out as C++ data. A broken rule stops the build with the file and the rule.
#include <string>

#include "asset_rules.h"
#include "emit_source.h"
#include "indexed_png.h"
#include "layouts.h"
#include "options.h"
#include "tool_files.h"

namespace {

using toolfiles::fileName;

void convert(toolfiles::ToolRun& run) {
    const assetconv::Options o = assetconv::parseOptions(run.args);
    run.subject = o.input;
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
    toolfiles::writeOutputs({
        {o.headerPath, assetconv::headerText(asset)},
        {o.sourcePath, assetconv::sourceText(asset, fileName(o.headerPath))},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("assetconv", argc, argv, convert);
}
