/*
 * Turns the argument list into one Options value, throwing when something in it does not hold.
 * CommandLine splits the raw strings by a table of known options, and parseOptions then takes the
 * values out by name, checking and converting as it goes. The two helpers turn text into bounded
 * numbers for the Rules part. Checks that compare options with each other come last, since they
 * need the values already stored.
 */
#include "options.h"

#include "tool_files.h"

namespace assetconv {

namespace {

using toolfiles::CommandLine;
using toolfiles::UsageError;

// The reader refuses pictures larger than this on a side, too.
constexpr long long largestSide = 2048;

// Splits at the first lower-case x, so "320x200" gives 320 and 200. A second x stays in the
// height's text and is left to parseInteger.
void parseSize(const std::string& text, Rules& rules) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        throw UsageError("--size wants WIDTHxHEIGHT, not '" + text + "'");
    }
    rules.width = static_cast<int>(
        toolfiles::parseInteger(text.substr(0, x), "--size's width", 1, largestSide));
    rules.height = static_cast<int>(
        toolfiles::parseInteger(text.substr(x + 1), "--size's height", 1, largestSide));
}

// Keeps one index per use of the option, in the order all() returns them; duplicates are not
// removed here.
std::vector<int> colours(const CommandLine& c, const std::string& option) {
    std::vector<int> list;
    for (const std::vector<std::string>& given : c.all(option)) {
        list.push_back(static_cast<int>(toolfiles::parseInteger(given[0], option, 0, 255)));
    }
    return list;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    // The number is how many values an option takes. The first flag marks the two options
    // collected through all(), the second the three read below without asking has().
    const CommandLine c(args, {
                                  {"--header", 1, false, true},
                                  {"--source", 1, false, true},
                                  {"--namespace", 1, false, true},
                                  {"--size", 1},
                                  {"--forbid", 1, true},
                                  {"--allow", 1, true},
                                  {"--max-component", 1},
                                  {"--same-palette-as", 1},
                                  {"--pixels", 2},
                                  {"--palette", 1},
                                  {"--palette-entries", 1},
                              });
    Options o;
    o.input = c.input();
    o.headerPath = c.value("--header");
    o.sourcePath = c.value("--source");
    o.cppNamespace = c.value("--namespace");
    toolfiles::checkNamespace(o.cppNamespace, "--namespace");
    // Only the last part of the path is checked here, not the directories before it.
    toolfiles::checkIncludePath(toolfiles::fileName(o.headerPath), "--header");
    if (c.has("--size")) {
        parseSize(c.value("--size"), o.rules);
    }
    o.rules.forbiddenColours = colours(c, "--forbid");
    o.rules.allowedColours = colours(c, "--allow");
    if (c.has("--max-component")) {
        o.rules.maxComponent = static_cast<int>(c.integer("--max-component", 0, 63));
    }
    if (c.has("--same-palette-as")) {
        o.rules.samePaletteAs = c.value("--same-palette-as");
    }
    if (c.has("--pixels")) {
        o.pixelSymbol = c.value("--pixels", 0);
        toolfiles::checkIdentifier(*o.pixelSymbol, "--pixels");
        const std::optional<Layout> layout = parseLayout(c.value("--pixels", 1));
        if (!layout) {
            throw UsageError("unknown layout '" + c.value("--pixels", 1) + "'");
        }
        o.layout = *layout;
    }
    if (c.has("--palette")) {
        o.paletteSymbol = c.value("--palette");
        toolfiles::checkIdentifier(*o.paletteSymbol, "--palette");
    }
    if (c.has("--palette-entries")) {
        o.paletteEntries = static_cast<int>(c.integer("--palette-entries", 1, 256));
        // The rules get the count only when the option is given; otherwise Options keeps its 256
        // and Rules its own default.
        o.rules.paletteEntries = o.paletteEntries;
    }
    if (!o.pixelSymbol && !o.paletteSymbol) {
        throw UsageError("nothing to write: give --pixels or --palette");
    }
    if (o.pixelSymbol && o.paletteSymbol && *o.pixelSymbol == *o.paletteSymbol) {
        throw UsageError("--pixels and --palette name the same symbol");
    }
    // The picture that lends its palette counts as an input too, so neither output may overwrite
    // it.
    std::vector<std::string> inputs{o.input};
    if (o.rules.samePaletteAs) {
        inputs.push_back(*o.rules.samePaletteAs);
    }
    toolfiles::refuseOverlaps(inputs, {o.headerPath, o.sourcePath});
    return o;
}

}  // namespace assetconv
