// The dot cloud's converter: each rule it checks, broken on purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "point_set.h"

namespace {

using pointconv::Point;
using pointconv::PointError;
using pointconv::PointRules;

// The eight corners of the cube -10..10 and its centre: every rule kept.
std::vector<Point> cornersAndCentre() {
    // The order matters to the cases below: z changes fastest, so index 3 is (-10, 10, 10), and
    // the centre comes last at index 8.
    std::vector<Point> points;
    for (const int x : {-10, 10}) {
        for (const int y : {-10, 10}) {
            for (const int z : {-10, 10}) {
                points.push_back({x, y, z});
            }
        }
    }
    points.push_back({0, 0, 0});
    return points;
}

PointRules rules() {
    PointRules r;
    r.count = 9;
    r.low = -10;
    r.high = 10;
    r.faceGap = 1;
    r.cells = 2;
    r.spread = 2.0;  // 9 points in 8 boxes: one holds 2, mean 1.125
    return r;
}

// Turns a thrown PointError into its rule's name, so kept and broken sets go through one
// comparison; any other exception type escapes and fails the test.
std::string brokenRule(const std::vector<Point>& points, const PointRules& r) {
    try {
        pointconv::checkPoints(points, r);
    } catch (const PointError& e) {
        return e.rule();
    }
    return "";
}

TEST(DotCloudConverter, NamesTheFirstRuleBroken) {
    struct Case {
        const char* what;
        std::vector<Point> points;
        PointRules rules;
        std::string rule;
    };
    std::vector<Case> cases;
    cases.push_back({"all kept", cornersAndCentre(), rules(), ""});
    {
        Case c{"one too few", cornersAndCentre(), rules(), "count"};
        // Drops the centre, leaving 8 points against a count of 9.
        c.points.pop_back();
        cases.push_back(c);
    }
    {
        Case c{"outside the cube", cornersAndCentre(), rules(), "range"};
        // Overwriting the centre keeps the count at 9; y = 11 is one past high.
        c.points[8] = {0, 11, 0};
        cases.push_back(c);
    }
    {
        Case c{"a repeat", cornersAndCentre(), rules(), "distinct"};
        c.points[8] = c.points[3];
        cases.push_back(c);
    }
    {
        Case c{"far from a face", cornersAndCentre(), rules(), "faces"};
        // The four corners at z = 10 move to 8, a gap of 2 where faceGap is 1; they stay distinct
        // and in range.
        for (Point& p : c.points) {
            if (p.z == 10) {
                p.z = 8;
            }
        }
        cases.push_back(c);
    }
    {
        Case c{"crowded", cornersAndCentre(), rules(), "spread"};
        // The fullest box holds 2 / 1.125 = 1.78 times the mean, which lies between this 1.5 and
        // the 2.0 of rules().
        c.rules.spread = 1.5;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(brokenRule(c.points, c.rules), c.rule) << c.what;
    }
}

TEST(DotCloudConverter, ReadsLinesOfThreeIntegers) {
    const std::vector<Point> points = pointconv::parsePoints("# a comment\n\n1 2 3\n-4 5 -6\n");
    EXPECT_EQ(points, (std::vector<Point>{{1, 2, 3}, {-4, 5, -6}}));
    // Too few numbers, too many, a non-number, and a value too big for a 32-bit int.
    for (const char* bad : {"1 2\n", "1 2 3 4\n", "1 x 3\n", "1 2 99999999999\n"}) {
        EXPECT_THROW(pointconv::parsePoints(bad), PointError) << bad;
    }
}

}  // namespace
