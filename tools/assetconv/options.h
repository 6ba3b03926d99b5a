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

// Throws toolfiles::UsageError naming the option on a bad command line, also
// when an output is an input or the other output.
Options parseOptions(const std::vector<std::string>& args);

}  // namespace assetconv
