// The converter's command line.
//
//   assetconv INPUT.png --header OUT.h --source OUT.cpp --namespace NS
//             [--size WxH] [--forbid INDEX]... [--allow INDEX]... [--max-component N]
//             [--same-palette-as OTHER.png]
//             [--pixels SYMBOL LAYOUT] [--palette SYMBOL [--palette-entries N]]
//
// LAYOUT is linear, planar or planar-halves. At least one of --pixels and
// --palette must be given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "asset_rules.h"
#include "layouts.h"

namespace assetconv {

struct Options {
    std::string input;
    std::string headerPath;
    std::string sourcePath;
    std::string cppNamespace;
    Rules rules;
    std::optional<std::string> pixelSymbol;
    Layout layout = Layout::Linear;
    std::optional<std::string> paletteSymbol;
    int paletteEntries = 256;
};

// Throws std::invalid_argument with a usage message on a bad command line.
Options parseOptions(const std::vector<std::string>& args);

}  // namespace assetconv
