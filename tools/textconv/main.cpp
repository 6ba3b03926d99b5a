// textconv: checks a plain-text asset against its program's line layout and
// writes it out as C++ data. A broken rule stops the build with the file and
// the rule.
//
//   textconv INPUT.txt --header OUT.h --source OUT.cpp --namespace NS
//            --symbol NAME --lines N --columns N --allowed CHARACTERS
#include <string>
#include <vector>

#include "fixed_text.h"
#include "tool_files.h"

namespace {

using toolfiles::CommandLine;

// Far above any text of the show, and small enough that lines * columns
// stays an int.
constexpr long long mostLines = 100000;
constexpr long long widest = 4096;

void convert(toolfiles::ToolRun& run) {
    const CommandLine c(run.args, {
                                      {"--header", 1, false, true},
                                      {"--source", 1, false, true},
                                      {"--namespace", 1, false, true},
                                      {"--symbol", 1, false, true},
                                      {"--lines", 1, false, true},
                                      {"--columns", 1, false, true},
                                      {"--allowed", 1, false, true},
                                  });
    textconv::TextLayout layout;
    layout.lines = static_cast<int>(c.integer("--lines", 1, mostLines));
    layout.columns = static_cast<int>(c.integer("--columns", 1, widest));
    layout.allowed = c.value("--allowed");
    const std::string& ns = c.value("--namespace");
    const std::string& symbol = c.value("--symbol");
    const std::string& header = c.value("--header");
    toolfiles::checkNamespace(ns, "--namespace");
    toolfiles::checkIdentifier(symbol, "--symbol");
    toolfiles::checkIncludePath(toolfiles::fileName(header), "--header");
    toolfiles::refuseOverlaps({c.input()}, {header, c.value("--source")});
    run.subject = c.input();
    const std::vector<uint8_t> bytes =
        textconv::joinFixedLines(toolfiles::readFile(c.input()), layout);
    const std::string name = toolfiles::fileName(c.input());
    toolfiles::writeOutputs({
        {header, textconv::headerText(name, ns, symbol, bytes.size())},
        {c.value("--source"),
         textconv::sourceText(name, toolfiles::fileName(header), ns, symbol, bytes)},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("textconv", argc, argv, convert);
}
