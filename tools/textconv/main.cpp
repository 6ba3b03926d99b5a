// textconv: checks a plain-text asset against its program's line layout and
// writes it out as C++ data. A broken rule stops the build with the file and
// the rule.
//
//   textconv INPUT.txt --header OUT.h --source OUT.cpp --namespace NS
//            --symbol NAME --lines N --columns N --allowed CHARACTERS
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "asset_error.h"
#include "fixed_text.h"
#include "tool_files.h"

namespace {

using toolfiles::fileName;
using toolfiles::readFile;
using toolfiles::writeFile;

// INPUT, then "--name value" pairs; every option is required.
std::map<std::string, std::string> parseArgs(int argc, char** argv, std::string& input) {
    static const char* const names[] = {"--header", "--source",  "--namespace", "--symbol",
                                        "--lines",  "--columns", "--allowed"};
    if (argc < 2) {
        throw std::invalid_argument("no input file");
    }
    input = argv[1];
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) {
            throw std::invalid_argument(std::string(argv[i]) + " needs a value");
        }
        options[argv[i]] = argv[i + 1];
    }
    for (const char* name : names) {
        if (options.count(name) == 0) {
            throw std::invalid_argument(std::string("missing ") + name);
        }
    }
    if (options.size() != std::size(names)) {
        throw std::invalid_argument("unknown option");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input;
    std::map<std::string, std::string> o;
    textconv::TextLayout layout;
    try {
        o = parseArgs(argc, argv, input);
        layout.lines = std::stoi(o["--lines"]);
        layout.columns = std::stoi(o["--columns"]);
        layout.allowed = o["--allowed"];
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "textconv: %s\nusage: textconv INPUT.txt --header OUT.h --source OUT.cpp "
                     "--namespace NS --symbol NAME --lines N --columns N --allowed CHARACTERS\n",
                     e.what());
        return 2;
    }
    try {
        const std::vector<uint8_t> bytes = textconv::joinFixedLines(readFile(input), layout);
        const std::string name = fileName(input);
        writeFile(o["--header"],
                  textconv::headerText(name, o["--namespace"], o["--symbol"], bytes.size()));
        writeFile(o["--source"], textconv::sourceText(name, fileName(o["--header"]),
                                                      o["--namespace"], o["--symbol"], bytes));
    } catch (const assetconv::AssetError& e) {
        std::fprintf(stderr, "textconv: %s: rule '%s' broken: %s\n", input.c_str(),
                     e.rule().c_str(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "textconv: %s: %s\n", input.c_str(), e.what());
        return 1;
    }
    return 0;
}
