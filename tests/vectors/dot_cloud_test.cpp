// The dot cloud: one pass on plane 3 with its trail, the asset's rules, and
// the cloud's two unpaced steps with their palette and their time.
#include "vectors/dot_cloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "kit/palette.h"
#include "kit/rotation.h"
#include "platform/machine.h"
#include "tests/support/probe.h"
#include "tests/vectors/planar_test_support.h"
#include "vectors/assets/dot_cloud.h"
#include "vectors/square_timeline.h"

namespace vectors {
namespace {

using vectors_test::planeCopy;
using Cloud = std::array<kit::Vertex, dotCount>;
// The VGA pixel clock that the virtual clock counts in.
constexpr double dotClockHz = 25'175'000.0;

// ---- the asset ------------------------------------------------------------

TEST(DotCloudAsset, HoldsTwoThousandDistinctPointsInTheCube) {
    std::set<std::tuple<int, int, int>> seen;
    for (const kit::Vertex& v : DotCloud) {
        for (const int c : {v.x, v.y, v.z}) {
            ASSERT_GE(c, -2000);
            ASSERT_LE(c, 2000);
        }
        EXPECT_EQ(v.spare, 0);
        seen.insert({v.x, v.y, v.z});
    }
    EXPECT_EQ(DotCloud.size(), 2000u);
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(DotCloudAsset, ComesWithinAFewUnitsOfEachFace) {
    std::array<int, 3> low{2000, 2000, 2000};
    std::array<int, 3> high{-2000, -2000, -2000};
    for (const kit::Vertex& v : DotCloud) {
        const std::array<int, 3> c{v.x, v.y, v.z};
        for (size_t a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], c[a]);
            high[a] = std::max(high[a], c[a]);
        }
    }
    for (size_t a = 0; a < 3; ++a) {
        EXPECT_LE(low[a], -1995) << "axis " << a;
        EXPECT_GE(high[a], 1995) << "axis " << a;
    }
}

// Evenly: cut the cube into 8 slabs along each axis and into 4x4x4 boxes;
// each holds its share to within a third.
TEST(DotCloudAsset, IsSpreadEvenlyThroughTheCube) {
    const auto cell = [](int c, int cells) {
        return std::min((c + 2000) * cells / 4001, cells - 1);
    };
    for (size_t axis = 0; axis < 3; ++axis) {
        std::array<int, 8> slabs{};
        for (const kit::Vertex& v : DotCloud) {
            const std::array<int, 3> c{v.x, v.y, v.z};
            ++slabs[static_cast<size_t>(cell(c[axis], 8))];
        }
        for (const int n : slabs) {
            EXPECT_GE(n, 250 * 2 / 3) << "axis " << axis;
            EXPECT_LE(n, 250 * 4 / 3) << "axis " << axis;
        }
    }
    std::array<int, 64> boxes{};
    for (const kit::Vertex& v : DotCloud) {
        ++boxes[static_cast<size_t>(cell(v.x, 4) * 16 + cell(v.y, 4) * 4 + cell(v.z, 4))];
    }
    const double share = 2000.0 / 64.0;
    for (const int n : boxes) {
        EXPECT_GE(n, share * 2 / 3);
        EXPECT_LE(n, share * 4 / 3);
    }
}

// Over all 1035 passes, at the distances the timeline gives, the depth stays
// above 2790 and every dot lands in bounds that the hidden memory absorbs.
TEST(DotCloudAsset, EveryPassKeepsTheDepthAndTheColumnsInBounds) {
    const kit::SineTable sines;
    kit::MotionRecord motion = DotCloudScene{}.dotCloudMotion;
    int16_t distance = 26000;
    int minDepth = 100000;
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (int pass = 0; pass < 1035; ++pass) {
        distance = pass < 980 ? static_cast<int16_t>(std::max(distance - 100, 6000))
                              : static_cast<int16_t>(distance + 250);
        kit::buildRotationMatrix(motion, sines);
        for (const kit::Vertex& v : DotCloud) {
            const kit::Vertex p = kit::rotatePoint(motion, v.x, v.y, v.z);
            const int depth = p.z + 256 + distance;
            minDepth = std::min(minDepth, depth);
            const int xs = 256 * p.x / depth + 160;
            const int ys = 256 * p.y / depth + 100;
            minX = std::min(minX, xs);
            maxX = std::max(maxX, xs);
            minY = std::min(minY, ys);
            maxY = std::max(maxY, ys);
        }
    }
    EXPECT_EQ(distance, 19750);
    EXPECT_GT(minDepth, 2790);
    // Within 318 of the centre, and inside the 640 columns and the plane.
    EXPECT_GE(minX, 160 - 318);
    EXPECT_LE(maxX, 160 + 318);
    EXPECT_GE(minY, 100 - 318);
    EXPECT_LE(maxY, 100 + 318);
    // Close to the cube's own: columns 16 to 317, rows -61 to 263.
    EXPECT_GE(minX, 10);
    EXPECT_LE(maxX, 320);
    EXPECT_GE(minY, -70);
    EXPECT_LE(maxY, 270);
}

// ---- one pass ----------------------------------------------------------------

struct CloudOnPage {
    pc::Machine m;
    DotCloudScene scene;
    kit::SineTable sines;
    CloudOnPage() {
        vectors_test::setUpWideRows(m);
        for (int p = 0; p < 4; ++p) {
            vectors_test::patternPlane(m, p, static_cast<uint8_t>(0x21 + 0x13 * p));
        }
    }
    void pass(const Cloud& cloud) {
        kit::buildRotationMatrix(scene.dotCloudMotion, sines);
        drawDotCloud(m, scene, cloud);
    }
};

TEST(DotCloudPass, TheCentreLandsAtByte8020WithMask80AtEveryAngleAndDistance) {
    const auto cloud = std::make_unique<Cloud>();  // every point at (0, 0, 0)
    CloudOnPage c;
    for (int i = 0; i < 20; ++i) {
        c.scene.dotDistance = static_cast<int16_t>(6000 + 700 * i);
        c.pass(*cloud);
        for (const TrailEntry& t : c.scene.dotTrail) {
            ASSERT_EQ(t.offset, 8020);
            ASSERT_EQ(t.eraseMask, 0xFF7F);
        }
        ASSERT_EQ(c.m.planeByte(3, 8020) & 0x80, 0x80);
    }
}

TEST(DotCloudPass, APassChangesPlaneThreeOnlyAndLeavesItSelected) {
    CloudOnPage c;
    c.scene.dotDistance = 6000;
    std::array<std::vector<uint8_t>, 4> before;
    for (int p = 0; p < 4; ++p) {
        before[p] = planeCopy(c.m, p);
    }
    for (int i = 0; i < 3; ++i) {
        c.pass(DotCloud);
    }
    for (const int p : {0, 1, 2}) {
        EXPECT_EQ(planeCopy(c.m, p), before[p]) << "plane " << p;
    }
    EXPECT_NE(planeCopy(c.m, 3), before[3]);
    EXPECT_EQ(c.m.seqReg(kit::vga::seqMapMask), 0x08);
    EXPECT_EQ(c.m.gcReg(kit::vga::gcReadMapSelect), 3);
}

// The trail takes each dot out where it was plotted last: after a pass on a
// clear plane 3, exactly the trail's pixels are set; the next pass leaves
// exactly its own. The first pass's empty trail clears byte 0.
TEST(DotCloudPass, TheTrailErasesEveryDotOfTheLastPass) {
    CloudOnPage c;
    kit::vga::setMapMask(c.m, 0x08);
    for (uint32_t i = 0; i < 0x10000; ++i) {
        c.m.write8(static_cast<uint16_t>(i), 0);
    }
    c.m.write8(0, 0xFF);
    const auto trailPixels = [&c] {
        std::set<std::pair<uint16_t, uint8_t>> pixels;
        for (const TrailEntry& t : c.scene.dotTrail) {
            pixels.insert({t.offset, static_cast<uint8_t>(~t.eraseMask & 0xFF)});
        }
        return pixels;
    };
    for (int pass = 0; pass < 4; ++pass) {
        c.scene.dotDistance = static_cast<int16_t>(9000 - 1000 * pass);
        c.pass(DotCloud);
        const auto pixels = trailPixels();
        std::vector<uint8_t> expected(0x10000, 0);
        for (const auto& [offset, bit] : pixels) {
            expected[offset] |= bit;
        }
        const std::vector<uint8_t> plane3 = planeCopy(c.m, 3);
        // A dot erased by a later one of the same pass may be missing; none
        // is left anywhere else, and almost all are there.
        size_t missing = 0;
        for (uint32_t i = 0; i < 0x10000; ++i) {
            ASSERT_EQ(plane3[i] & ~expected[i], 0) << "pass " << pass << " byte " << i;
            missing += static_cast<size_t>(__builtin_popcount(expected[i] & ~plane3[i]));
        }
        EXPECT_LT(missing, 200u) << "pass " << pass;
        for (const TrailEntry& t : c.scene.dotTrail) {
            ASSERT_EQ(t.eraseMask >> 8, 0xFF);
            ASSERT_EQ(__builtin_popcount(t.eraseMask & 0xFF), 7);
        }
    }
}

// ---- the cloud's steps in the timeline ------------------------------------

// The square at rest, then the approach and the recession, watched frame by
// frame: the DAC's entry 21 and the time each frame finished.
struct CloudRun {
    pc::Machine m;
    std::unique_ptr<VectorRecords> r = std::make_unique<VectorRecords>();
    uint64_t start = 0, afterApproach = 0, end = 0;
    std::vector<std::pair<uint64_t, std::array<uint8_t, 6>>> shown;  // entries 21, 22
    std::array<uint8_t, 6> dacAfterApproach{};
    uint16_t counterAfterApproach = 99;
    int16_t distanceAfterApproach = 0;
    std::optional<uint16_t> keyAfter;
    std::vector<uint8_t> plane3AfterRemove;

    CloudRun() {
        vectors_test::setUpWideRows(m);
        pc::ProbeSink probe([this](const pc::Machine& machine, const pc::Frame& f) {
            std::array<uint8_t, 6> e{};
            std::copy_n(machine.dac().begin() + 63, 6, e.begin());
            shown.emplace_back(f.dots, e);
        });
        setUpSquareScene(m, r->square);
        r->square.squareOffset = 0;
        m.pushKey(0x1C0D);
        m.setSink(&probe);
        start = m.dots();
        approachDotCloud(m, *r, DotCloud);
        afterApproach = m.dots();
        std::copy_n(m.dac().begin() + 63, 6, dacAfterApproach.begin());
        counterAfterApproach = r->square.squareCounter;
        distanceAfterApproach = r->dots.dotDistance;
        recedeDotCloud(m, *r, DotCloud);
        end = m.dots();
        m.setSink(nullptr);
        keyAfter = m.biosKeyWaiting();
        removeDots(m, r->square);
        plane3AfterRemove = planeCopy(m, 3);
    }
    double seconds(uint64_t from, uint64_t to) const {
        return static_cast<double>(to - from) / dotClockHz;
    }
};

class DotCloudSteps : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { run_ = new CloudRun(); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static CloudRun* run_;
};
CloudRun* DotCloudSteps::run_ = nullptr;

TEST_F(DotCloudSteps, TheWholeCloudTakesTenToTwentyFiveSeconds) {
    const CloudRun& c = *run_;
    const double total = c.seconds(c.start, c.end);
    EXPECT_GE(total, 10.0);
    EXPECT_LE(total, 25.0);
    // The recession is a short flight away at the end.
    EXPECT_LT(c.seconds(c.afterApproach, c.end), 0.1 * total);
    RecordProperty("cloudSeconds", std::to_string(total));
}

TEST_F(DotCloudSteps, ApproachBrightensEntries21And22To55In47Passes) {
    const CloudRun& c = *run_;
    EXPECT_EQ(c.dacAfterApproach, (std::array<uint8_t, 6>{55, 55, 55, 55, 55, 55}));
    EXPECT_EQ(c.counterAfterApproach, 0);
    EXPECT_EQ(c.distanceAfterApproach, 6000);
    // One pass lasts (approach time) / 980; the brightening is done within
    // the first 47 of them and is still going after 45.
    const double pass = static_cast<double>(c.afterApproach - c.start) / 980.0;
    uint8_t last = 8;
    for (const auto& [dots, e] : c.shown) {
        if (dots > c.afterApproach) {
            break;
        }
        const double passes = static_cast<double>(dots - c.start) / pass;
        EXPECT_GE(e[0], last);
        EXPECT_EQ(e[0], e[5]);
        last = e[0];
        if (passes > 47.5) {
            EXPECT_EQ(e[0], 55) << "after " << passes << " passes";
        } else if (passes < 45.5) {
            EXPECT_LT(e[0], 55) << "after " << passes << " passes";
            EXPECT_GE(e[0], 9);
        }
    }
}

TEST_F(DotCloudSteps, RecessionShowsThemDownTo1AndStores0) {
    const CloudRun& c = *run_;
    EXPECT_EQ(c.r->dots.dotDistance, 19750);
    for (size_t i = 63; i < 69; ++i) {
        EXPECT_EQ(c.r->square.squareScenePalette[i], 0) << i;
        EXPECT_EQ(c.m.dac()[i], 1) << i;
    }
    // Nothing else of the palette moved.
    const kit::Palette24 load = squareScenePaletteAtLoad();
    for (size_t i = 0; i < 72; ++i) {
        if (i < 63 || i >= 69) {
            EXPECT_EQ(c.r->square.squareScenePalette[i], load[i]) << i;
        }
    }
    uint8_t lowest = 55;
    for (const auto& [dots, e] : c.shown) {
        if (dots > c.afterApproach) {
            EXPECT_LE(e[0], lowest);
            EXPECT_GE(e[0], 1);
            lowest = e[0];
        }
    }
    // 1035 advances: 22, 33, 11.
    EXPECT_EQ(c.r->dots.dotCloudMotion.angleA, 22);
    EXPECT_EQ(c.r->dots.dotCloudMotion.angleB, 33);
    EXPECT_EQ(c.r->dots.dotCloudMotion.angleC, 11);
}

TEST_F(DotCloudSteps, TheKeyboardIsAskedButTheKeyStaysWaiting) {
    ASSERT_TRUE(run_->keyAfter.has_value());
    EXPECT_EQ(*run_->keyAfter, 0x1C0D);
}

TEST_F(DotCloudSteps, RemovingTheDotsClearsPlaneThreeButItsLastByte) {
    const std::vector<uint8_t>& plane3 = run_->plane3AfterRemove;
    for (uint32_t i = 0; i < 0xFFFF; ++i) {
        ASSERT_EQ(plane3[i], 0) << "byte " << i;
    }
    EXPECT_EQ(run_->r->square.squareCounter, 0);
}

TEST(DotCloudRemoval, LeavesPlanesZeroToTwoAndTheLastByteOfPlaneThree) {
    pc::Machine m;
    vectors_test::setUpWideRows(m);
    for (int p = 0; p < 4; ++p) {
        vectors_test::patternPlane(m, p, static_cast<uint8_t>(0x40 + p));
    }
    std::array<std::vector<uint8_t>, 4> before;
    for (int p = 0; p < 4; ++p) {
        before[p] = planeCopy(m, p);
    }
    kit::vga::setMapMask(m, 0x08);
    SquareScene square;
    square.squareCounter = 55;
    removeDots(m, square);
    for (const int p : {0, 1, 2}) {
        EXPECT_EQ(planeCopy(m, p), before[p]) << "plane " << p;
    }
    EXPECT_EQ(m.planeByte(3, 0xFFFF), before[3][0xFFFF]);
    EXPECT_EQ(m.planeByte(3, 0xFFFE), 0);
    EXPECT_EQ(m.planeByte(3, 0), 0);
}

}  // namespace
}  // namespace vectors
