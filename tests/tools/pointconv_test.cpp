// The point converter's own rules: ones that would skip a check or overflow
// the count of cells are refused before any point is looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "point_set.h"

namespace {

TEST(PointRules, ThatDoNotHoldTogetherAreRefused) {
    const std::vector<pointconv::Point> points = {{-1, -1, -1}, {1, 1, 1}};
    // A set of rules that the two points meet. It must be accepted first, so that each refusal
    // below can only come from the one field that was spoiled.
    pointconv::PointRules kept;
    kept.count = 2;
    kept.low = -1;
    kept.high = 1;
    kept.faceGap = 0;
    kept.cells = 1;
    kept.spread = 1.0;
    EXPECT_NO_THROW(pointconv::checkPoints(points, kept));
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*spoil)(pointconv::PointRules&);
    };
    // NaN compares false with everything, so a check written only as "less than 1" would let it
    // through.
    const Case cases[] = {
        {"negative cells", [](pointconv::PointRules& r) { r.cells = -3; }},
        {"cells past the limit", [](pointconv::PointRules& r) { r.cells = 2000; }},
        {"spread NaN",
         [](pointconv::PointRules& r) { r.spread = std::numeric_limits<double>::quiet_NaN(); }},
        {"spread below 1", [](pointconv::PointRules& r) { r.spread = 0.5; }},
        {"range upside down", [](pointconv::PointRules& r) { std::swap(r.low, r.high); }},
        {"negative face gap", [](pointconv::PointRules& r) { r.faceGap = -1; }},
    };
    for (const Case& c : cases) {
        // Each case spoils a new copy, so the damage does not add up.
        pointconv::PointRules rules = kept;
        c.spoil(rules);
        try {
            pointconv::checkPoints(points, rules);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const pointconv::PointError& e) {
            // The points themselves are good, so the refusal has to name the rules.
            EXPECT_EQ(e.rule(), "rules") << c.what;
        }
    }
}

}  // namespace
