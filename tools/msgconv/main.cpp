// msgconv INPUT.txt --header OUT.h --source OUT.cpp --namespace NS --symbol NAME
//         [--lines N] [--max-width N] [--line-end HEX] [--terminator C]
//
// Checks a plain-text message against its program's rules and writes it out
// as C++ data. A broken rule stops the build with the file and the rule.
#include <string>
#include <vector>

#include "message.h"
#include "tool_files.h"

namespace {

using toolfiles::CommandLine;
using toolfiles::UsageError;

// A DOS text screen holds 25 lines of 80 columns; a message is far smaller.
constexpr long long mostLines = 1000;
constexpr long long widest = 1000;

msgconv::MessageRules rulesOf(const CommandLine& c) {
    msgconv::MessageRules rules;
    if (c.has("--lines")) {
        rules.lines = static_cast<int>(c.integer("--lines", 1, mostLines));
    }
    if (c.has("--max-width")) {
        rules.maxWidth = static_cast<int>(c.integer("--max-width", 1, widest));
    }
    if (c.has("--line-end")) {
        const auto bytes = msgconv::parseHexBytes(c.value("--line-end"));
        if (!bytes) {
            throw UsageError("--line-end wants hex byte pairs, not '" + c.value("--line-end") +
                             "'");
        }
        rules.lineEnd = *bytes;
    }
    if (c.has("--terminator")) {
        const std::string& t = c.value("--terminator");
        if (t.size() != 1) {
            throw UsageError("--terminator wants one character");
        }
        rules.terminator = t[0];
    }
    return rules;
}

void convert(toolfiles::ToolRun& run) {
    const CommandLine c(run.args, toolfiles::byteArrayOptions({
                                      {"--lines", 1},
                                      {"--max-width", 1},
                                      {"--line-end", 1},
                                      {"--terminator", 1},
                                  }));
    const msgconv::MessageRules rules = rulesOf(c);
    toolfiles::convertToByteArray(
        run, c, [&](const std::string& text) { return msgconv::buildMessage(text, rules); },
        msgconv::messageArray);
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("msgconv", argc, argv, convert);
}
