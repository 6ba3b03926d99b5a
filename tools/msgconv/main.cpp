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
    const CommandLine c(run.args, {
                                      {"--header", 1, false, true},
                                      {"--source", 1, false, true},
                                      {"--namespace", 1, false, true},
                                      {"--symbol", 1, false, true},
                                      {"--lines", 1},
                                      {"--max-width", 1},
                                      {"--line-end", 1},
                                      {"--terminator", 1},
                                  });
    const msgconv::MessageRules rules = rulesOf(c);
    const std::string& ns = c.value("--namespace");
    const std::string& symbol = c.value("--symbol");
    const std::string& header = c.value("--header");
    toolfiles::checkNamespace(ns, "--namespace");
    toolfiles::checkIdentifier(symbol, "--symbol");
    toolfiles::checkIncludePath(toolfiles::fileName(header), "--header");
    toolfiles::refuseOverlaps({c.input()}, {header, c.value("--source")});
    run.subject = c.input();
    const std::vector<uint8_t> bytes = msgconv::buildMessage(toolfiles::readFile(c.input()), rules);
    const std::string name = toolfiles::fileName(c.input());
    toolfiles::writeOutputs({
        {header, msgconv::headerText(name, ns, symbol, bytes.size())},
        {c.value("--source"),
         msgconv::sourceText(name, toolfiles::fileName(header), ns, symbol, bytes)},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("msgconv", argc, argv, convert);
}
