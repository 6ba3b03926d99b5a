// The wobbling disc drawn into plane 2 of a page, row by row.
#include "vectors/wobbling_disc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/vectors/planar_test_support.h"
#include "vectors/records.h"

namespace vectors {
namespace {

using vectors_test::PixelRun;
using vectors_test::setRuns;

// The constructor below passes this to the scene as its draw offset, and row() passes it to
// setRuns for reading back. The two must stay equal for the row numbers in the expectations to
// hold.
constexpr uint16_t page = 0x3E80;

// Half-widths of the circle for row offsets 0 to 70 from row 100.
std::array<int, 71> circleHalfWidths() {
    std::array<int, 71> h{};
    // Each pair gives the last row offset that has a width, so {14, 69} covers offsets 9 to 14
    // after {8, 70} took 0 to 8. The pairs must stay in ascending order, because offset only moves
    // forward and carries over from one pair to the next.
    const std::vector<std::pair<int, int>> runs = {
        {8, 70},  {14, 69}, {18, 68}, {21, 67}, {24, 66}, {27, 65}, {29, 64}, {31, 63}, {33, 62},
        {35, 61}, {36, 60}, {38, 59}, {39, 58}, {41, 57}, {42, 56}, {43, 55}, {45, 54}};
    int offset = 0;
    for (const auto& [last, width] : runs) {
        for (; offset <= last; ++offset) {
            h[static_cast<size_t>(offset)] = width;
        }
    }
    // From offset 46 on, each row has its own width, and these 25 values fill the array exactly up
    // to offset 70. They mirror the pairs above across the diagonal: {14, 69} says offset 14 has
    // width 69, and here offset 69 has width 14. A changed value needs its mirror changed too.
    for (const int width : {53, 52, 51, 50, 49, 48, 47, 46, 45, 43, 42, 41, 39,
                            38, 36, 35, 33, 31, 29, 27, 24, 21, 18, 14, 8}) {
        h[static_cast<size_t>(offset++)] = width;
    }
    return h;
}

// Drawing happens in the constructor, so a test only has to build one of these and then read plane
// 2 through row(), or look at the machine and the tables the draw left behind.
struct DiscOnPage {
    pc::Machine m;
    TileScene scene;
    explicit DiscOnPage(int16_t wobble, int16_t offset = 0) {
        vectors_test::setUpWideRows(m);
        scene.wobble = wobble;
        scene.sceneOffset = offset;
        scene.tilePages.drawOffset = page;
        drawWobblingDisc(m, scene);
    }
    std::vector<PixelRun> row(int r) const { return setRuns(m, 2, page, r); }
    std::vector<int> rowsDrawn() const {
        std::vector<int> rows;
        // The scan runs past rows 0 to 199 on both sides, so a stray row just above or below the
        // picture shows up in front() or back() instead of going unseen.
        for (int r = -30; r < 230; ++r) {
            if (!row(r).empty()) {
                rows.push_back(r);
            }
        }
        return rows;
    }
};

TEST(WobblingDisc, WithoutWobbleItIsTheMidpointCircle) {
    const DiscOnPage d(0);
    const std::array<int, 71> h = circleHalfWidths();
    for (int o = 0; o <= 70; ++o) {
        // The circle is centred between columns 159 and 160, so half-width h covers 2 * (h + 1)
        // pixels. For h = 70 that is columns 89 to 230, 142 pixels.
        const std::vector<PixelRun> expected{
            {159 - h[static_cast<size_t>(o)], 160 + h[static_cast<size_t>(o)]}};
        EXPECT_EQ(d.row(100 + o), expected) << "row offset +" << o;
        EXPECT_EQ(d.row(100 - o), expected) << "row offset -" << o;
    }
    EXPECT_EQ(d.rowsDrawn().front(), 30);
    EXPECT_EQ(d.rowsDrawn().back(), 170);
    EXPECT_EQ(d.row(100), (std::vector<PixelRun>{{89, 230}}));
    EXPECT_EQ(d.row(30), (std::vector<PixelRun>{{151, 168}}));
}

struct WobbleCase {
    int16_t wobble;
    int top, bottom;  // first and last row drawn
    PixelRun middle;  // row 100
    PixelRun ends;    // the first and the last row
};

TEST(WobblingDisc, WobbleStretchesRowsAndSqueezesColumns) {
    const std::vector<WobbleCase> cases = {
        {0, 30, 170, {89, 230}, {151, 168}},
        {14, 16, 184, {101, 218}, {153, 166}},
        {-14, 44, 156, {72, 247}, {149, 170}},
        {7, 23, 177, {96, 223}, {152, 167}},
    };
    for (const WobbleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "wobble " << c.wobble);
        const DiscOnPage d(c.wobble);
        const std::vector<int> rows = d.rowsDrawn();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), c.top);
        EXPECT_EQ(rows.back(), c.bottom);
        // With the first and last row fixed above, this count leaves no room for a gap. Wobble 14
        // gives 169 rows, just as many as 16 to 184 holds, and wobble -14 gives 113, as 44 to 156
        // does.
        EXPECT_EQ(rows.size(), static_cast<size_t>(141 + 2 * c.wobble));
        EXPECT_EQ(d.row(100), std::vector<PixelRun>{c.middle});
        EXPECT_EQ(d.row(c.top), std::vector<PixelRun>{c.ends});
        EXPECT_EQ(d.row(c.bottom), std::vector<PixelRun>{c.ends});
        // One run a row, centred between columns 159 and 160 to within the
        // rounding toward 160, and never wider than the row nearer the middle.
        int widthAbove = d.row(100)[0].last - d.row(100)[0].first;
        int widthBelow = widthAbove;
        // Walks outward from the middle, one row above and one below at each step. Testing only
        // the top is enough because top and bottom lie equally far from row 100 in each case, such
        // as 84 rows for wobble 14.
        for (int o = 1; 100 - o >= c.top; ++o) {
            for (const int r : {100 - o, 100 + o}) {
                const std::vector<PixelRun> runs = d.row(r);
                ASSERT_EQ(runs.size(), 1u) << "row " << r;
                EXPECT_NEAR(runs[0].first + runs[0].last, 319, 1) << "row " << r;
                // A reference, so the assignment at the end of the loop body updates the width
                // kept for that side, and the next row out is compared with its own neighbour.
                int& nearer = r < 100 ? widthAbove : widthBelow;
                const int width = runs[0].last - runs[0].first;
                EXPECT_LE(width, nearer) << "row " << r;
                nearer = width;
            }
        }
    }
}

TEST(WobblingDisc, OffsetOf320PutsAllOfItInTheHiddenHalf) {
    const DiscOnPage d(-14, 320);
    for (int r = 0; r < 200; ++r) {
        for (const PixelRun& run : d.row(r)) {
            EXPECT_GE(run.first, 320) << "row " << r;
        }
    }
    // The loop above would also pass on an empty page, so this row shows that the disc was drawn.
    // It is the middle row of the -14 case, 72 to 247, moved right by 320.
    EXPECT_EQ(d.row(100), (std::vector<PixelRun>{{392, 567}}));
}

TEST(WobblingDisc, LeavesItsTablesZeroAndPlaneTwoSelected) {
    for (const int16_t w : {int16_t{-14}, int16_t{3}, int16_t{14}}) {
        const DiscOnPage d(w);
        EXPECT_TRUE(d.scene.tileSpans.left == decltype(d.scene.tileSpans.left){});
        EXPECT_TRUE(d.scene.tileSpans.right == decltype(d.scene.tileSpans.right){});
        EXPECT_TRUE(d.scene.tileSpans.hits == decltype(d.scene.tileSpans.hits){});
        EXPECT_TRUE(d.scene.discRows.left == decltype(d.scene.discRows.left){});
        EXPECT_TRUE(d.scene.discRows.right == decltype(d.scene.discRows.right){});
        EXPECT_TRUE(d.scene.discRows.spare == decltype(d.scene.discRows.spare){});
        // The map mask has one bit for each plane, so plane 2 is 1 << 2 = 4, while the read map
        // select register holds the plane number itself.
        EXPECT_EQ(d.m.seqReg(kit::vga::seqMapMask), 0x04);
        EXPECT_EQ(d.m.gcReg(kit::vga::gcReadMapSelect), 2);
        // Planes 0, 1 and 3 are not touched.
        for (const int plane : {0, 1, 3}) {
            EXPECT_EQ(vectors_test::planeCopy(d.m, plane), std::vector<uint8_t>(0x10000, 0));
        }
    }
}

}  // namespace
}  // namespace vectors
