// msgconv INPUT.txt --header OUT.h --source OUT.cpp --namespace NS --symbol NAME
//         [--lines N] [--max-width N] [--line-end HEX] [--terminator C]
//
// Checks a plain-text message against its program's rules and writes it out
// as C++ data. A broken rule stops the build with the file and the rule.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "message.h"
#include "tool_files.h"

namespace {

using toolfiles::fileName;
using toolfiles::readFile;
using toolfiles::writeFile;

struct Options {
    std::string input, header, source, cppNamespace, symbol;
    msgconv::MessageRules rules;
};

int parseCount(const std::string& text, const std::string& option) {
    size_t used = 0;
    int value = -1;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < 0) {
        throw std::invalid_argument(option + " wants a number, not '" + text + "'");
    }
    return value;
}

void parseOne(const std::string& option, const std::string& value, Options& o) {
    if (option == "--header") {
        o.header = value;
    } else if (option == "--source") {
        o.source = value;
    } else if (option == "--namespace") {
        o.cppNamespace = value;
    } else if (option == "--symbol") {
        o.symbol = value;
    } else if (option == "--lines") {
        o.rules.lines = parseCount(value, option);
    } else if (option == "--max-width") {
        o.rules.maxWidth = parseCount(value, option);
    } else if (option == "--line-end") {
        const auto bytes = msgconv::parseHexBytes(value);
        if (!bytes) {
            throw std::invalid_argument("--line-end wants hex byte pairs, not '" + value + "'");
        }
        o.rules.lineEnd = *bytes;
    } else if (option == "--terminator") {
        if (value.size() != 1) {
            throw std::invalid_argument("--terminator wants one character");
        }
        o.rules.terminator = value[0];
    } else {
        throw std::invalid_argument("unknown option " + option);
    }
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) != 0) {
            if (!o.input.empty()) {
                throw std::invalid_argument("more than one input file");
            }
            o.input = args[i];
        } else if (i + 1 < args.size()) {
            parseOne(args[i], args[i + 1], o);
            ++i;
        } else {
            throw std::invalid_argument(args[i] + " needs a value");
        }
    }
    if (o.input.empty() || o.header.empty() || o.source.empty() || o.cppNamespace.empty() ||
        o.symbol.empty()) {
        throw std::invalid_argument(
            "an input, --header, --source, --namespace and --symbol are needed");
    }
    return o;
}

void convert(const Options& o) {
    const std::vector<uint8_t> bytes = msgconv::buildMessage(readFile(o.input), o.rules);
    const std::string name = fileName(o.input);
    writeFile(o.header, msgconv::headerText(name, o.cppNamespace, o.symbol, bytes.size()));
    writeFile(o.source,
              msgconv::sourceText(name, fileName(o.header), o.cppNamespace, o.symbol, bytes));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "msgconv: %s\n", e.what());
        return 2;
    }
    try {
        convert(options);
    } catch (const msgconv::MessageError& e) {
        std::fprintf(stderr, "msgconv: %s: rule '%s' broken: %s\n", options.input.c_str(),
                     e.rule().c_str(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "msgconv: %s: %s\n", options.input.c_str(), e.what());
        return 1;
    }
    return 0;
}
