// A set of 3-D points read from text, the rules it must keep, and the C++
// data it becomes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tool_files.h"

namespace pointconv {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    bool operator==(const Point&) const = default;
};

// A broken rule: its name and what was found.
using PointError = toolfiles::ToolError;

struct PointRules {
    int count = 0;    // exactly this many points
    int32_t low = 0;  // every coordinate in low..high
    int32_t high = 0;
    int32_t faceGap = 0;  // some point within faceGap of each of the six faces
    int cells = 0;        // the cube cut into cells^3 boxes, if not 0 ...
    double spread = 0.0;  // ... each holding mean/spread to mean*spread points
};

// "x y z" a line; blank lines and lines starting with '#' are skipped.
std::vector<Point> parsePoints(const std::string& text);

// Throws PointError naming the first rule broken (also: points must be
// distinct; "rules" when the rules themselves are unusable).
void checkPoints(const std::vector<Point>& points, const PointRules& rules);

std::string headerText(const std::string& cppNamespace, const std::string& symbol, size_t count);
std::string sourceText(const std::string& cppNamespace, const std::string& symbol,
                       const std::string& headerInclude, const std::vector<Point>& points);

}  // namespace pointconv
