// pointconv: checks a text file of points against its program's rules and
// writes it out as C++ data. A broken rule stops the build with the rule.
//
//   pointconv INPUT.txt --header H --source S --include INC --namespace NS
//             --symbol NAME --count N --range LOW HIGH --face-gap G
//             [--cells C --spread F]
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "point_set.h"
#include "tool_files.h"

namespace {

using toolfiles::CommandLine;
using toolfiles::UsageError;

// The points become kit::Vertex, whose coordinates are 16-bit.
constexpr long long lowest = std::numeric_limits<int16_t>::min();
constexpr long long highest = std::numeric_limits<int16_t>::max();
// The spread check counts points in cells^3 boxes.
constexpr long long mostCells = 64;
constexpr long long mostPoints = 1 << 20;

pointconv::PointRules rulesOf(const CommandLine& c) {
    pointconv::PointRules rules;
    rules.count = static_cast<int>(c.integer("--count", 1, mostPoints));
    rules.low = static_cast<int32_t>(c.integer("--range", lowest, highest, 0));
    rules.high = static_cast<int32_t>(c.integer("--range", rules.low, highest, 1));
    rules.faceGap = static_cast<int32_t>(c.integer("--face-gap", 0, rules.high - rules.low));
    if (c.has("--cells") != c.has("--spread")) {
        throw UsageError("--cells and --spread go together");
    }
    if (c.has("--cells")) {
        rules.cells = static_cast<int>(c.integer("--cells", 1, mostCells));
        rules.spread = toolfiles::parseReal(c.value("--spread"), "--spread", 1.0, 1e6);
    }
    return rules;
}

void convert(toolfiles::ToolRun& run) {
    const CommandLine c(run.args, {
                                      {"--header", 1, false, true},
                                      {"--source", 1, false, true},
                                      {"--include", 1, false, true},
                                      {"--namespace", 1, false, true},
                                      {"--symbol", 1, false, true},
                                      {"--count", 1, false, true},
                                      {"--range", 2, false, true},
                                      {"--face-gap", 1, false, true},
                                      {"--cells", 1},
                                      {"--spread", 1},
                                  });
    const pointconv::PointRules rules = rulesOf(c);
    const std::string& ns = c.value("--namespace");
    const std::string& symbol = c.value("--symbol");
    toolfiles::checkNamespace(ns, "--namespace");
    toolfiles::checkIdentifier(symbol, "--symbol");
    toolfiles::checkIncludePath(c.value("--include"), "--include");
    toolfiles::refuseOverlaps({c.input()}, {c.value("--header"), c.value("--source")});
    run.subject = c.input();
    const std::vector<pointconv::Point> points =
        pointconv::parsePoints(toolfiles::readFile(c.input()));
    pointconv::checkPoints(points, rules);
    toolfiles::writeOutputs({
        {c.value("--header"), pointconv::headerText(ns, symbol, points.size())},
        {c.value("--source"), pointconv::sourceText(ns, symbol, c.value("--include"), points)},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("pointconv", argc, argv, convert);
}
