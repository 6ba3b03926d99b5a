/*
 * Checks the table that maps each window cell to a depth and an angle, in the order it is built:
 * circle points, rings from far to near, then two passes that fill holes. One fixture builds the
 * full table once for its suite and keeps copies between the stages, so its tests can compare them
 * without building again. The remaining tests set up small tables by hand to pin projection,
 * overwriting and the edges of the hole passes. A cell counts as empty when its depth byte is 0,
 * whatever its low byte holds.
 */
#include "tunnel/tunnel_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "tunnel/records.h"

namespace tunnel {
namespace {

constexpr size_t cellIndex(int x, int y) {
    return static_cast<size_t>(y * windowSize + x);
}
// The low byte dropped here is the circle point's index / 4, so 1024 points give angles 0 to 255.
constexpr int depthOf(uint16_t word) {
    return word >> 8;
}

int countEmpty(const TunnelRecords& r) {
    int n = 0;
    for (uint16_t w : r.tunnelTable) {
        n += isEmptyCell(w) ? 1 : 0;
    }
    return n;
}

TEST(CircleTable, HoldsTheListedPointsAndTurnsBackToAngleZero) {
    auto r = std::make_unique<TunnelRecords>();
    buildCircleTable(*r);
    struct Row {
        size_t i;
        int16_t x, y;
    };
    // Steps of 128 points are eighths of a turn, starting on the diagonal. The last point lands on
    // the first again, closing the circle.
    constexpr std::array<Row, 9> rows{{{0, 83, 83},
                                       {127, 0, 118},
                                       {255, -84, 83},
                                       {383, -119, -1},
                                       {511, -84, -84},
                                       {639, 0, -120},
                                       {767, 83, -84},
                                       {895, 118, -1},
                                       {1023, 83, 83}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.i);
        EXPECT_EQ(r->circleTable.x[row.i], row.x);
        EXPECT_EQ(r->circleTable.y[row.i], row.y);
    }
    EXPECT_EQ(r->circleMotion.angleA, 0);
    EXPECT_EQ(r->circleMotion.angleB, 0);
    EXPECT_EQ(r->circleMotion.angleC, 0);
}

// The whole table as the program builds it: 1009 rings, then both passes.
class TunnelTableBuild : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        records_ = std::make_unique<TunnelRecords>();
        TunnelRecords& r = *records_;
        buildCircleTable(r);
        // The order counts: a nearer ring overwrites a farther one, and the hole passes need all
        // rings in place.
        for (int ring = 1; ring <= 1009; ++ring) {
            addTunnelRing(r);
            if (ring == 999) {
                afterRing999_ = r.tunnelTable;
            }
        }
        afterRings_ = r.tunnelTable;
        fillHolesFromBelow(r);
        afterPass1_ = r.tunnelTable;
        fillHolesFromNext(r);
    }
    static void TearDownTestSuite() { records_.reset(); }

    using Table = std::array<uint16_t, tunnelCells>;
    static inline std::unique_ptr<TunnelRecords> records_;
    static inline Table afterRing999_{};
    static inline Table afterRings_{};
    static inline Table afterPass1_{};
};

TEST_F(TunnelTableBuild, RingCountersEndPastTheLastRing) {
    // The depth falls by one a ring and ends at 255, so ring 999 was drawn at 266 and ring 1000 at
    // 265.
    EXPECT_EQ(records_->ringDepth, 255);
    EXPECT_EQ(records_->ringCounter, 1010);
}

TEST_F(TunnelTableBuild, RingsPastNineHundredNinetyNineChangeNothing) {
    // At depth 266 the corner point 83 still projects to 83 * 256 / 266 = 79, column 159. At 265
    // it gives 80, column 160, just outside the window.
    EXPECT_EQ(afterRing999_, afterRings_);
}

TEST_F(TunnelTableBuild, HolesShrinkPassByPass) {
    auto count = [](const Table& t) {
        int n = 0;
        for (uint16_t w : t) {
            n += isEmptyCell(w) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(count(afterRings_), 1644);
    // The first pass fills 58 cells and the second another 46, which leaves 1540.
    EXPECT_EQ(count(afterPass1_), 1644 - 58);
    EXPECT_EQ(countEmpty(*records_), 1540);
}

TEST_F(TunnelTableBuild, BottomRowCellIsFilledOnlyByTheSecondPass) {
    const size_t cell = cellIndex(1, 159);
    EXPECT_TRUE(isEmptyCell(afterRings_[cell]));
    EXPECT_TRUE(isEmptyCell(afterPass1_[cell]));
    const uint16_t right = records_->tunnelTable[cellIndex(2, 159)];
    EXPECT_EQ(records_->tunnelTable[cell], right);
    EXPECT_EQ(depthOf(right), 249);
}

TEST_F(TunnelTableBuild, EmptyCellsFormTheFarEndAroundTheAxis) {
    for (int y = 0; y < windowSize; ++y) {
        for (int x = 0; x < windowSize; ++x) {
            if (isEmptyCell(records_->tunnelTable[cellIndex(x, y)])) {
                const int dx = x - 80;
                const int dy = y - 80;
                // The first rings carry depth 0 and so count as empty too; the bound is the small
                // disc that they and the cells inside them cover.
                EXPECT_LE(dx * dx + dy * dy, 23.1 * 23.1) << "cell " << x << ", " << y;
            }
        }
    }
}

TEST_F(TunnelTableBuild, NearestRingInTheWindowHasDepth249) {
    int deepest = 0;
    for (uint16_t w : records_->tunnelTable) {
        deepest = std::max(deepest, depthOf(w));
    }
    // A ring's depth byte is its number / 4, and 999 / 4 = 249 for the last ring that reaches the
    // window.
    EXPECT_EQ(deepest, 249);
}

TEST(TunnelRing, FirstRingWritesDepthZeroIntoItsCells) {
    auto r = std::make_unique<TunnelRecords>();
    buildCircleTable(*r);
    r->tunnelTable.fill(0xFFFF);  // marks what the ring leaves alone
    addTunnelRing(*r);
    int written = 0;
    for (uint16_t w : r->tunnelTable) {
        if (w != 0xFFFF) {
            ++written;
            EXPECT_EQ(depthOf(w), 0);
        }
    }
    // The 1024 points share cells, since at this distance the circle is only about 24 cells in
    // radius.
    EXPECT_EQ(written, 179);
}

TEST(TunnelRing, LaterPointsAndNearerRingsOverwrite) {
    auto r = std::make_unique<TunnelRecords>();
    r->circleTable.x.fill(10);  // every point projects to one cell
    r->circleTable.y.fill(-20);
    // A coordinate projects to value * 256 / ringDepth from the centre 80: 10 gives 5 and -20
    // gives -10, so column 85, row 70.
    r->ringDepth = 512;
    r->ringCounter = 40;
    addTunnelRing(*r);
    const size_t cell = cellIndex(80 + 5, 80 - 10);
    EXPECT_EQ(r->tunnelTable[cell], 10 << 8 | 255);  // the highest point index wins

    // A nearer ring through the same cell, whose last four points fall
    // outside the window and are skipped.
    r->ringDepth = 256;
    // Half the coordinates at half the distance hit the same cell again, while the depth byte goes
    // from 40 / 4 = 10 to 44 / 4 = 11.
    r->ringCounter = 44;
    r->circleTable.x.fill(5);
    r->circleTable.y.fill(-10);
    for (size_t i = 1020; i < 1024; ++i) {
        // 90 * 256 / 256 puts these at column 170, past the last column 159. Point 1019 is then
        // the last one written, and 1019 / 4 = 254.
        r->circleTable.x[i] = 90;
    }
    addTunnelRing(*r);
    EXPECT_EQ(r->tunnelTable[cell], 11 << 8 | 254);
    EXPECT_EQ(r->ringCounter, 45);
    EXPECT_EQ(r->ringDepth, 255);
}

TEST(TunnelHoles, PassesReadOnlyNeighboursThatExist) {
    auto r = std::make_unique<TunnelRecords>();
    // Depth 1 is the smallest that is not empty, so neither pass touches these cells.
    r->tunnelTable.fill(0x0101);
    const uint16_t full = 0x2A07;
    // Column 159 takes column 0 of the next row in the second pass.
    r->tunnelTable[cellIndex(159, 10)] = 0;
    r->tunnelTable[cellIndex(159, 11)] = 0;
    r->tunnelTable[cellIndex(0, 11)] = full;
    // The last row has no cell below, the last cell no next cell.
    r->tunnelTable[cellIndex(5, 159)] = 0x0033;
    r->tunnelTable[cellIndex(6, 159)] = 0x0044;
    r->tunnelTable[cellIndex(159, 159)] = 0x0055;
    // An empty cell that copies an empty word stays empty.
    r->tunnelTable[cellIndex(20, 30)] = 0;
    r->tunnelTable[cellIndex(20, 31)] = 0x0077;
    r->tunnelTable[cellIndex(21, 30)] = 0x0099;
    r->tunnelTable[cellIndex(21, 31)] = 0x0088;

    fillHolesFromBelow(*r);
    EXPECT_EQ(r->tunnelTable[cellIndex(159, 10)], 0);  // the cell below was empty too
    EXPECT_EQ(r->tunnelTable[cellIndex(5, 159)], 0x0033);
    // Rows are filled from the top, so this cell copied 0x0077 before the cell below was itself
    // replaced.
    EXPECT_EQ(r->tunnelTable[cellIndex(20, 30)], 0x0077);

    fillHolesFromNext(*r);
    EXPECT_EQ(r->tunnelTable[cellIndex(159, 10)], full);
    // Cells go left to right: this one took 0x0044 before its neighbour changed to 0x0101.
    EXPECT_EQ(r->tunnelTable[cellIndex(5, 159)], 0x0044);
    EXPECT_EQ(r->tunnelTable[cellIndex(6, 159)], 0x0101);
    EXPECT_EQ(r->tunnelTable[cellIndex(159, 159)], 0x0055);
    // Still empty after pass 1, it takes its right neighbour's word, which
    // pass 1 had made empty too.
    EXPECT_EQ(r->tunnelTable[cellIndex(20, 30)], 0x0088);
}

}  // namespace
}  // namespace tunnel
