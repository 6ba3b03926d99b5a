// Projection, edge walk, span fill and outline of the kit's quad.
#include "kit/quad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "kit/display.h"
#include "tests/kit/kit_test_support.h"

namespace {

using kit_test::accessesDuring;
using kit_test::unchainedPixel;

// Runs the quad's drawing steps one at a time and then as a whole frame, checking the tables they
// leave and the pixels they write. scanEdge turns an edge into two records inside the KitQuad: a
// list of its points and, for each screen row, a span of leftmost point, rightmost point and
// count. fillSpans reads the spans and the projected corners; plotEdgePoints draws the list and
// then empties both records, so filling has to come before plotting. The drawing tests share a
// fixture that makes page B the draw page and expects page A to stay zero.
constexpr uint8_t background = 129;
constexpr uint8_t outline = 130;

struct Point {
    int16_t x, y;
    bool operator==(const Point&) const = default;
};

// Decodes the list in the order of recording. The length counts bytes, four to a point, and rows
// are stored doubled: 68 bytes are 17 points, and a doubledRow of 10 is row 5.
std::vector<Point> recordedPoints(const kit::KitQuad& q) {
    std::vector<Point> out;
    for (size_t i = 0; i < q.edgePointList.length / 4u; ++i) {
        const kit::EdgePoint& p = q.edgePointList.points[i];
        out.push_back({p.x, static_cast<int16_t>(p.doubledRow / 2)});
    }
    return out;
}

// The hit count is what marks a row as reached, because 0 is also a valid column for left and
// right.
bool spanTableIsEmpty(const kit::SpanTable& t) {
    auto zero = [](auto v) { return v == 0; };
    return std::all_of(t.left.begin(), t.left.end(), zero) &&
           std::all_of(t.right.begin(), t.right.end(), zero) &&
           std::all_of(t.hits.begin(), t.hits.end(), zero);
}

struct EdgeCase {
    const char* name;
    int16_t x1, y1, x2, y2;
    std::vector<Point> points;
};

class ScanEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(ScanEdge, RecordsThePointsOfTheWalk) {
    const EdgeCase& c = GetParam();
    kit::KitQuad q;
    kit::scanEdge(q, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(recordedPoints(q), c.points) << c.name;
    for (size_t i = 0; i < q.edgePointList.length / 4u; ++i) {
        // recordedPoints halves this value and would round an odd one away, so the raw field is
        // checked here.
        EXPECT_EQ(q.edgePointList.points[i].doubledRow % 2, 0);
    }
    // Each row's span holds its leftmost and rightmost point and their number.
    for (int16_t row = 0; row < 200; ++row) {
        // The expected span comes from the listed points alone. In the shallow case row 1 has x 2
        // and 3, so hits is 2, left 2 and right 3.
        std::vector<int16_t> xs;
        for (const Point& p : c.points) {
            if (p.y == row) {
                xs.push_back(p.x);
            }
        }
        const auto r = static_cast<size_t>(row);
        ASSERT_EQ(q.spanTable.hits[r], xs.size()) << c.name << " row " << row;
        if (!xs.empty()) {
            EXPECT_EQ(q.spanTable.left[r], *std::min_element(xs.begin(), xs.end()));
            EXPECT_EQ(q.spanTable.right[r], *std::max_element(xs.begin(), xs.end()));
        }
    }
}

// The walk follows the longer axis with an error that starts at 2 * minor - major and moves the
// other axis only while the error is above zero. From (0, 0) to (2, 1) it starts at 2 - 2 = 0, so
// x 1 stays in row 0 and x 2 enters row 1. Shallow edges are walked with x rising whichever end
// comes first, hence the same points in the reversed cases. The list keeps columns past 319, but
// no rows outside 0 to 199.
INSTANTIATE_TEST_SUITE_P(
    Edges, ScanEdge,
    testing::Values(
        EdgeCase{"shallow", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        EdgeCase{"zero error keeps the row", 0, 0, 2, 1, {{0, 0}, {1, 0}, {2, 1}}},
        EdgeCase{"shallow reversed", 3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        EdgeCase{"zero error reversed", 2, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}}},
        EdgeCase{"horizontal", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        EdgeCase{"one point", 4, 4, 4, 4, {{4, 4}}},
        EdgeCase{"vertical starts at the second end", 7, 3, 7, 0, {{7, 0}, {7, 1}, {7, 2}, {7, 3}}},
        EdgeCase{"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        EdgeCase{"rising", 0, 3, 3, 2, {{0, 3}, {1, 3}, {2, 2}, {3, 2}}},
        EdgeCase{"rows above the screen dropped", 0, -1, 0, 1, {{0, 1}, {0, 0}}},
        EdgeCase{"columns off screen kept rows below dropped",
                 318,
                 198,
                 322,
                 201,
                 {{318, 198}, {319, 199}, {320, 199}}}),
    [](const auto& param) {
        // googletest accepts no spaces in the name of a parameterized case.
        std::string n = param.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// The span reaches across the gap between x 2 and x 10, because it keeps only the extremes, while
// the count adds up the 11 and 6 points really walked.
TEST(ScanEdge, MergesEdgesOfOneRowIntoItsSpan) {
    kit::KitQuad q;
    kit::scanEdge(q, 10, 5, 20, 5);
    kit::scanEdge(q, -3, 5, 2, 5);
    EXPECT_EQ(q.spanTable.left[5], -3);
    EXPECT_EQ(q.spanTable.right[5], 20);
    EXPECT_EQ(q.spanTable.hits[5], 11 + 6);
    EXPECT_EQ(q.edgePointList.length, 4 * 17);
}

// The list is full at 1000 points of four bytes. The walk starts at x -600, so the last point kept
// is at -600 + 999 = 399, while the span and the count follow the edge to its end.
TEST(ScanEdge, DropsPointsPastTheListsThousandButKeepsTheSpan) {
    kit::KitQuad q;
    kit::scanEdge(q, -600, 10, 700, 10);  // 1301 points
    EXPECT_EQ(q.edgePointList.length, 4000);
    EXPECT_EQ(q.edgePointList.points[999].x, 399);
    EXPECT_EQ(q.spanTable.hits[10], 1301);
    EXPECT_EQ(q.spanTable.left[10], -600);
    EXPECT_EQ(q.spanTable.right[10], 700);
}

TEST(ScanEdge, HorizontalEdgeRecordsEveryPointInOneRow) {
    kit::KitQuad q;
    // A nonzero start value shows that the 0 expected below is written by the walk itself.
    q.rowStep = 7;
    kit::scanEdge(q, 30, 12, 10, 12);
    EXPECT_EQ(q.spanTable.hits[12], 21);
    EXPECT_EQ(q.spanTable.left[12], 10);
    EXPECT_EQ(q.spanTable.right[12], 30);
    EXPECT_EQ(q.rowStep, 0);
    kit::scanEdge(q, 5, 12, 8, 12);
    EXPECT_EQ(q.spanTable.hits[12], 25);
    EXPECT_EQ(q.spanTable.left[12], 5);
    EXPECT_EQ(q.spanTable.right[12], 30);
}

TEST(ScanEdge, VerticalEdgeRecordsOneColumnPerRow) {
    kit::KitQuad q;
    kit::scanEdge(q, 40, 60, 40, 50);
    // Equal x swaps the ends: the walk runs from (40, 50) down to (40, 60).
    EXPECT_EQ(q.rowStep, 1);
    for (int row = 0; row < 200; ++row) {
        const bool on = row >= 50 && row <= 60;
        EXPECT_EQ(q.spanTable.hits[static_cast<size_t>(row)], on ? 1 : 0) << row;
        if (on) {
            EXPECT_EQ(q.spanTable.left[static_cast<size_t>(row)], 40);
            EXPECT_EQ(q.spanTable.right[static_cast<size_t>(row)], 40);
        }
    }
}

TEST(ScanEdge, PointsOutsideThePageAreWalkedButNotRecorded) {
    kit::KitQuad q;
    // The points are (10, -3), (11, -2), (11, -1), (12, 0), (13, 1), (13, 2) and (14, 3). The
    // first three lie above the screen, but the error has to advance through them for row 0 to get
    // x 12.
    kit::scanEdge(q, 10, -3, 14, 3);
    EXPECT_EQ(q.rowStep, 1);
    for (int row = 0; row < 200; ++row) {
        EXPECT_EQ(q.spanTable.hits[static_cast<size_t>(row)] != 0, row <= 3) << row;
    }
    // The steep walk reaches x 14 at row 3, and x grows along the edge.
    EXPECT_EQ(q.spanTable.right[3], 14);
    EXPECT_LE(q.spanTable.left[0], q.spanTable.left[3]);
    // Rows 196..199 take an edge running off the bottom, not row 200 on.
    kit::KitQuad b;
    // Equal x swaps the ends here too, so the walk starts at row 205 and climbs, passing six rows
    // below the screen before row 199 takes its point.
    kit::scanEdge(b, 0, 196, 0, 205);
    EXPECT_EQ(b.spanTable.hits[199], 1);
    EXPECT_EQ(b.spanTable.hits[195], 0);
}

TEST(ScanEdge, ShallowEdgeStepsRowsAtTheBresenhamPoints) {
    kit::KitQuad q;
    // From (0, 0) to (6, 2): 2 * ady - adx = -2, rows change after x 1 and x 4.
    kit::scanEdge(q, 6, 2, 0, 0);
    EXPECT_EQ(q.rowStep, 1);
    EXPECT_EQ((std::array<int, 3>{q.spanTable.left[0], q.spanTable.left[1], q.spanTable.left[2]}),
              (std::array<int, 3>{0, 2, 5}));
    EXPECT_EQ(
        (std::array<int, 3>{q.spanTable.right[0], q.spanTable.right[1], q.spanTable.right[2]}),
        (std::array<int, 3>{1, 4, 6}));
}

// A quad record drawing into page B of a cleared unchained screen, page B
// filled with the background colour.
class QuadOnScreen : public testing::Test {
  protected:
    // The flip has to come before the fill, since it sets the drawOffset that the fill uses. A
    // nonzero background lets the tests tell a pixel drawn in colour 0 from one that was not
    // drawn.
    void SetUp() override {
        kit::setUnchainedMode(m);
        kit::flipPages(m, q.pages, kit::kitPageA, kit::kitPageB, kit::kitPageSlotB);
        kit::clearDrawPage(m, q.pages.drawOffset, background);
        q.backgroundColour = background;
        q.outlineColour = outline;
    }
    uint8_t pixel(int x, int y) const { return unchainedPixel(m, kit::kitPageB, x, y); }
    // A page has 320 * 200 = 64000 pixels spread over four planes, which makes 16000 bytes in each
    // plane.
    bool pageAIsClear() const {
        for (int plane = 0; plane < 4; ++plane) {
            for (uint32_t o = 0; o < 16000; ++o) {
                if (m.planeByte(plane, static_cast<uint16_t>(o)) != 0) {
                    return false;
                }
            }
        }
        return true;
    }
    // One recorded row whose corners, at the page-B slot, all lie in that row.
    void setOneRow(int row, int16_t left, int16_t right) {
        const auto r = static_cast<size_t>(row);
        q.spanTable.left[r] = left;
        q.spanTable.right[r] = right;
        q.spanTable.hits[r] = 2;
        for (auto& c : q.projectedQuad.corner) {
            // fillSpans takes its range of rows from the corners' y, where index 1 is the entry
            // for page B. Equal values narrow the range to this one row.
            c.y[1] = static_cast<int16_t>(row);
        }
    }

    pc::Machine m;
    kit::KitQuad q;
};

// The expected cost of one span and the mask it leaves behind. Mask bit n enables the pixels with
// x % 4 == n, so 0Eh draws the last three pixels of a group of four.
struct SpanCase {
    int16_t left, right;
    uint64_t maskWrites;
    uint64_t stores;  // of any width: a 32-bit store counts one
    uint8_t lastMask;
};

// The base fixture is already a testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class FillSpans : public QuadOnScreen, public testing::WithParamInterface<SpanCase> {};

TEST_P(FillSpans, WritesExactlyTheSpanWithPartialGroupsMasked) {
    const SpanCase c = GetParam();
    q.quadColours.fillColour = 7;
    // Whole groups are stored singly or four at a time, so the pattern must repeat the fill colour
    // in each of its four bytes.
    q.quadColours.fillPattern = 0x07070707;
    constexpr int row = 50;
    setOneRow(row, c.left, c.right);
    EXPECT_EQ(accessesDuring(m, [&] { kit::fillSpans(m, q, kit::kitPageSlotB); }),
              c.maskWrites * kit_test::indexedWrite + c.stores);
    EXPECT_EQ(m.seqReg(0x02), c.lastMask);
    // For the span -20 to -5 the clipped range is 0 to -5, which is empty, so the whole row must
    // keep the background.
    const int from = std::max<int>(c.left, 0);
    const int to = std::min<int>(c.right, 319);
    for (int x = 0; x < 320; ++x) {
        ASSERT_EQ(pixel(x, row), x >= from && x <= to ? 7 : background) << "x " << x;
        ASSERT_EQ(pixel(x, row - 1), background);
        ASSERT_EQ(pixel(x, row + 1), background);
    }
    EXPECT_TRUE(pageAIsClear());
}

// For 3 to 10, pixel 3 takes mask 08h, the group 4 to 7 takes 0Fh and pixels 8 to 10 take 07h:
// three mask writes and three stores. For 0 to 0 the left end is aligned, so 0Fh is loaded even
// though no whole group follows, and then 01h. The cases off the screen expect 0Fh because the
// register still holds what the setup left there.
INSTANTIATE_TEST_SUITE_P(
    Spans, FillSpans,
    // Map Mask writes, stores, last Map Mask.
    testing::Values(SpanCase{5, 30, 3, 4, 0x07},  // 0Eh byte, 32-bit store, 0Fh byte, 07h byte
                    SpanCase{1, 1, 1, 1, 0x02}, SpanCase{1, 2, 1, 1, 0x06},
                    SpanCase{1, 3, 2, 1, 0x0F}, SpanCase{2, 2, 1, 1, 0x04},
                    SpanCase{2, 3, 2, 1, 0x0F}, SpanCase{3, 3, 2, 1, 0x0F},
                    SpanCase{3, 10, 3, 3, 0x07}, SpanCase{0, 0, 2, 1, 0x01},
                    SpanCase{4, 67, 1, 4, 0x0F},  // four 32-bit stores
                    SpanCase{8, 35, 1, 4, 0x0F},  // one 32-bit store, three bytes
                    SpanCase{0, 319, 1, 20, 0x0F}, SpanCase{-10, 5, 2, 2, 0x03},
                    SpanCase{316, 400, 1, 1, 0x0F},
                    // Wholly off the screen: nothing is written.
                    SpanCase{-20, -5, 0, 0, 0x0F}, SpanCase{325, 400, 0, 0, 0x0F}));

TEST_F(QuadOnScreen, FillSpansCoversTheCornersRowsOnScreenAtItsSlot) {
    for (int row = 0; row < 4; ++row) {
        setOneRow(row, 10, 20);
    }
    q.spanTable.hits[1] = 0;  // never reached by the walk: left alone
    const std::array<int16_t, 4> ys{-3, 2, 2, -3};
    for (size_t k = 0; k < 4; ++k) {
        q.projectedQuad.corner[k].y[1] = ys[k];
        // The other page's corners span rows 0 to 199. If they were read instead, row 3 would be
        // filled as well.
        q.projectedQuad.corner[k].y[0] = static_cast<int16_t>(k == 0 ? 0 : 199);
    }
    kit::fillSpans(m, q, kit::kitPageSlotB);
    for (int row = 0; row < 5; ++row) {
        const bool filled = row == 0 || row == 2;
        for (int x = 0; x < 320; ++x) {
            ASSERT_EQ(pixel(x, row), filled && x >= 10 && x <= 20 ? 0 : background)
                << x << "," << row;
        }
    }
}

TEST_F(QuadOnScreen, PlotEdgePointsPlotsOnScreenPointsAndEmptiesTheTables) {
    // scanEdge drops points by row only, so x -1 and x 320 get into the list and plotEdgePoints
    // has to skip them.
    const std::vector<Point> points{{5, 3}, {-1, 3}, {320, 3}, {7, 199}, {319, 0}};
    for (const Point& p : points) {
        kit::scanEdge(q, p.x, p.y, p.x, p.y);
    }
    // Three points plotted, each a one-plane Map Mask and a byte.
    EXPECT_EQ(accessesDuring(m, [&] { kit::plotEdgePoints(m, q); }),
              3 * (kit_test::indexedWrite + 1));
    EXPECT_EQ(pixel(5, 3), outline);
    EXPECT_EQ(pixel(7, 199), outline);
    EXPECT_EQ(pixel(319, 0), outline);
    // This also looks where unclipped columns would land: at 80 bytes to a row, (-1, 3) would wrap
    // to (319, 2) and (320, 3) to (0, 4).
    for (const Point p : {Point{4, 3}, {6, 3}, {0, 3}, {319, 2}, {0, 4}, {318, 0}, {319, 3}}) {
        EXPECT_EQ(pixel(p.x, p.y), background) << p.x << "," << p.y;
    }
    EXPECT_EQ(q.edgePointList.length, 0);
    EXPECT_TRUE(spanTableIsEmpty(q.spanTable));
    EXPECT_TRUE(pageAIsClear());
}

// The tunnel's square, turned to angles 0, 0, 0 and at distance 1496.
void setTunnelSquareAtRest(kit::KitQuad& q) {
    q.quadVertices = {{{-565, -565, 0, 0}, {555, -565, 0, 0}, {-565, 555, 0, 0}, {555, 555, 0, 0}}};
    static const kit::SineTable table;
    kit::buildRotationMatrix(q.quadMotion, table);
    q.quadDistance = 1496;
    q.quadHidden = 0;
}

TEST(ProjectQuad, TheTunnelSquareAtRestProjectsToItsCornersAtTheSlot) {
    kit::KitQuad q;
    setTunnelSquareAtRest(q);
    kit::rotateVertices(q.quadVertices.data(), 4, q.quadMotion, q.rotatedQuad.data());
    // The corners go round the outline, as vertices 0, 2, 3, 1, so that neighbours in the list
    // share an edge. The numbers fit a depth of 1496 + 256 = 1752. Rotation turns -565 into -561,
    // and 256 * -561 / 1752 truncates to -81, giving x 160 - 81 = 79 and y 100 - 81 = 19. It turns
    // 555 into 550, which gives 80 and so 240 and 180.
    const std::array<Point, 4> expected{{{79, 19}, {79, 180}, {240, 180}, {240, 19}}};
    for (const uint16_t slot : {uint16_t{0}, kit::kitPageSlotB}) {
        kit::KitQuad fresh = q;
        fresh.pages.pageSlot = slot;
        kit::projectQuad(fresh);
        const size_t entry = slot == 0 ? 0 : 1;
        for (size_t k = 0; k < 4; ++k) {
            const kit::ProjectedCorner& c = fresh.projectedQuad.corner[k];
            EXPECT_EQ((Point{c.x[entry], c.y[entry]}), expected[k])
                << "slot " << slot << " k " << k;
            EXPECT_EQ(c.x[1 - entry], 0);  // the other page's projection is kept
            EXPECT_EQ(c.y[1 - entry], 0);
        }
    }
}

TEST_F(QuadOnScreen, RenderQuadFrameDrawsTheSquareAndEmptiesItsTables) {
    setTunnelSquareAtRest(q);
    kit::renderQuadFrame(m, q);
    EXPECT_EQ(q.edgePointList.length, 0);
    EXPECT_TRUE(spanTableIsEmpty(q.spanTable));
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool onOutline = (x == 79 || x == 240) && y >= 19 && y <= 180;
            const bool onTopOrBottom = (y == 19 || y == 180) && x >= 79 && x <= 240;
            const bool inside = x > 79 && x < 240 && y > 19 && y < 180;
            // Border pixels belong to the filled spans as well; they show the outline colour
            // because the points are plotted over the fill.
            const uint8_t expected =
                onOutline || onTopOrBottom ? outline : (inside ? 0 : background);
            ASSERT_EQ(pixel(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_TRUE(pageAIsClear());
}

TEST_F(QuadOnScreen, RenderQuadFrameWhileHiddenTouchesNothing) {
    setTunnelSquareAtRest(q);
    q.quadHidden = 1;
    // This pixel lies inside the square, so drawing the frame would turn the 42 into 0.
    kit_test::putUnchainedPixel(m, kit::kitPageB, 100, 100, 42);
    EXPECT_EQ(accessesDuring(m, [&] { kit::renderQuadFrame(m, q); }), 0u);
    EXPECT_EQ(pixel(100, 100), 42);
    EXPECT_EQ(pixel(101, 100), background);
}

// Depths at or behind the eye, and quotients beyond 16 bits: the quad may
// look like anything, but nothing may land outside the back page.
class QuadBeyondItsLimits : public QuadOnScreen, public testing::WithParamInterface<int16_t> {};

TEST_P(QuadBeyondItsLimits, StaysInsideTheBackPage) {
    setTunnelSquareAtRest(q);
    // At rest z is 0, so -256 gives depth 0, -255 gives 1 and -257 gives -1. At depth 1 a corner
    // projects to 256 * -561 = -143616, far beyond 16 bits.
    q.quadDistance = GetParam();
    kit::renderQuadFrame(m, q);
    EXPECT_EQ(q.edgePointList.length, 0);
    EXPECT_TRUE(spanTableIsEmpty(q.spanTable));
    EXPECT_TRUE(pageAIsClear());
    for (int plane = 0; plane < 4; ++plane) {
        // Page B ends at offset 32000. The counter is 32 bits wide because a 16-bit one could
        // never reach 0x10000 and the loop would not end.
        for (uint32_t o = 32000; o < 0x10000; ++o) {
            ASSERT_EQ(m.planeByte(plane, static_cast<uint16_t>(o)), 0) << o;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, QuadBeyondItsLimits,
                         testing::Values(int16_t{-256}, int16_t{-255}, int16_t{-257},
                                         int16_t{-2000}, int16_t{32767}));

struct ProjectionCase {
    int32_t coordinate, depth, centre, expected;
};

// Truncation keeps the projection symmetric about the centre: 1 and -1 at depth 512 both give 160,
// where rounding down would put the second at 159. A negative depth mirrors the point, as in 256 *
// 2000 / -256 = -2000.
TEST(ProjectAxis, ScalesByTheFocalLengthAndTruncatesTowardZero) {
    const std::vector<ProjectionCase> cases = {
        {600, 1200, kit::screenCentreX, 288},   // 256 * 600 / 1200 = 128
        {-600, 1200, kit::screenCentreY, -28},  // -128
        {1, 512, kit::screenCentreX, 160},      // 0.5 truncated
        {-1, 512, kit::screenCentreX, 160},     // -0.5 truncated, not floored
        {-3, 256, kit::screenCentreY, 97},     {2000, -256, 0, -2000},  // behind the eye: no clamp
    };
    for (const ProjectionCase& c : cases) {
        EXPECT_EQ(kit::projectAxis(c.coordinate, c.depth, c.centre), c.expected)
            << c.coordinate << " at " << c.depth;
    }
}

}  // namespace
