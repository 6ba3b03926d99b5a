// pointconv: checks a text file of points against its program's rules and
// writes it out as C++ data. A broken rule stops the build with the rule.
//
//   pointconv INPUT.txt --header H --source S --include INC --namespace NS
//             --symbol NAME --count N --range LOW HIGH --face-gap G
//             [--cells C --spread F]
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "point_set.h"
#include "tool_files.h"

namespace {

using toolfiles::readFile;
using toolfiles::writeFile;

struct Options {
    std::string input;
    std::map<std::string, std::vector<std::string>> values;
    const std::string& one(const std::string& name) const {
        const auto it = values.find(name);
        if (it == values.end() || it->second.empty()) {
            throw std::invalid_argument("missing " + name);
        }
        return it->second[0];
    }
    bool has(const std::string& name) const { return values.count(name) != 0; }
};

Options parseOptions(int argc, char** argv) {
    static const std::map<std::string, int> kArity{
        {"--header", 1}, {"--source", 1}, {"--include", 1},  {"--namespace", 1}, {"--symbol", 1},
        {"--count", 1},  {"--range", 2},  {"--face-gap", 1}, {"--cells", 1},     {"--spread", 1},
    };
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto it = kArity.find(arg);
        if (it == kArity.end()) {
            if (!o.input.empty() || arg.rfind("--", 0) == 0) {
                throw std::invalid_argument("unexpected argument " + arg);
            }
            o.input = arg;
            continue;
        }
        if (i + it->second >= argc) {
            throw std::invalid_argument(arg + " needs " + std::to_string(it->second) + " value(s)");
        }
        auto& list = o.values[arg];
        for (int k = 0; k < it->second; ++k) {
            list.push_back(argv[++i]);
        }
    }
    if (o.input.empty()) {
        throw std::invalid_argument("no input file");
    }
    return o;
}

pointconv::PointRules rulesOf(const Options& o) {
    pointconv::PointRules rules;
    rules.count = std::stoi(o.one("--count"));
    rules.low = std::stoi(o.values.at("--range").at(0));
    rules.high = std::stoi(o.values.at("--range").at(1));
    rules.faceGap = std::stoi(o.one("--face-gap"));
    if (o.has("--cells")) {
        rules.cells = std::stoi(o.one("--cells"));
        rules.spread = std::stod(o.one("--spread"));
    }
    return rules;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    pointconv::PointRules rules;
    try {
        o = parseOptions(argc, argv);
        if (!o.has("--range")) {
            throw std::invalid_argument("missing --range");
        }
        rules = rulesOf(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pointconv: %s\n", e.what());
        return 2;
    }
    try {
        const std::vector<pointconv::Point> points = pointconv::parsePoints(readFile(o.input));
        pointconv::checkPoints(points, rules);
        const std::string& ns = o.one("--namespace");
        const std::string& symbol = o.one("--symbol");
        writeFile(o.one("--header"), pointconv::headerText(ns, symbol, points.size()));
        writeFile(o.one("--source"), pointconv::sourceText(ns, symbol, o.one("--include"), points));
    } catch (const pointconv::PointError& e) {
        std::fprintf(stderr, "pointconv: %s: rule '%s' broken: %s\n", o.input.c_str(),
                     e.rule().c_str(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pointconv: %s: %s\n", o.input.c_str(), e.what());
        return 1;
    }
    return 0;
}
