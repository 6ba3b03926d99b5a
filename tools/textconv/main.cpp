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
    const CommandLine c(run.args, toolfiles::byteArrayOptions({
                                      {"--lines", 1, false, true},
                                      {"--columns", 1, false, true},
                                      {"--allowed", 1, false, true},
                                  }));
    textconv::TextLayout layout;
    layout.lines = static_cast<int>(c.integer("--lines", 1, mostLines));
    layout.columns = static_cast<int>(c.integer("--columns", 1, widest));
    layout.allowed = c.value("--allowed");
    toolfiles::convertToByteArray(
        run, c, [&](const std::string& text) { return textconv::joinFixedLines(text, layout); },
        textconv::textArray);
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("textconv", argc, argv, convert);
}
