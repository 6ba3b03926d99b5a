// dotgen: the dot cloud's points, one "x y z" line each.
//
// The points are the Halton sequence in bases 2, 3 and 5, scaled onto the
// cube -2000..2000. Each coordinate's digits are reversed about the radix
// point, so every axis is filled evenly at every scale and the first 2000
// points come within a few units of all six faces; there are no lattice rows
// for the eye to catch when the cloud turns edge-on. Deterministic: the same
// file every run.
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "tool_files.h"

namespace {

constexpr int points = 2000;
constexpr int halfSide = 2000;
// Index 0 of the sequence is the cube's corner; the cloud starts one on.
constexpr int firstIndex = 1;

double radicalInverse(int index, int base) {
    double result = 0.0;
    double digitWeight = 1.0 / base;
    for (int i = index; i > 0; i /= base) {
        result += (i % base) * digitWeight;
        digitWeight /= base;
    }
    return result;
}

int toCube(double unit) {
    return static_cast<int>(std::lround(-halfSide + 2.0 * halfSide * unit));
}

void generate(toolfiles::ToolRun& run) {
    if (run.args.size() != 1) {
        throw toolfiles::UsageError("usage: dotgen OUTPUT.txt");
    }
    std::ostringstream out;
    out << "# The vector part's dot cloud: " << points << " points x y z in -" << halfSide << ".."
        << halfSide << ".\n";
    out << "# Written by tools/dotgen (Halton sequence, bases 2, 3, 5); do not edit by hand.\n";
    std::set<std::tuple<int, int, int>> seen;
    constexpr std::array<int, 3> bases{2, 3, 5};
    for (int i = firstIndex; i < firstIndex + points; ++i) {
        const int x = toCube(radicalInverse(i, bases[0]));
        const int y = toCube(radicalInverse(i, bases[1]));
        const int z = toCube(radicalInverse(i, bases[2]));
        if (!seen.insert({x, y, z}).second) {
            throw toolfiles::ToolError("point " + std::to_string(i) + " repeats an earlier one");
        }
        out << x << ' ' << y << ' ' << z << '\n';
    }
    toolfiles::writeFile(run.args[0], out.str());
}

}  // namespace

int main(int argc, char** argv) {
    return toolfiles::runTool("dotgen", argc, argv, generate);
}
