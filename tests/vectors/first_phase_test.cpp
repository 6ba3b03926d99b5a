// The vector part after the picture show, as the show plays them, watched
// frame by frame up to the hand-over to the second phase.
//
// The probe sees a frame when its last line is scanned, before the next
// retrace begins, while the program waits for that retrace. With k retraces
// of the vector part begun, the start-up's 82 retraces and the frames 1 to
// k - 82 are complete and frame k - 81 has flipped its pages: `afterFrame(i)`
// is what frame i left.
#include "vectors/first_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "first_phase_test_support.h"
#include "kit/quad.h"
#include "picshow/hand_over_palette.h"
#include "picshow/picshow.h"
#include "platform/machine.h"
#include "platform/runner.h"
#include "tests/support/probe.h"
#include "vectors/records.h"
#include "vectors/vectors.h"

namespace vectors {
namespace {

using test::Dac;
using test::PageImage;
using test::Rgb;

constexpr int startUpRetraces = 82;
constexpr int firstPhaseFrames = 1469;
// Frames whose two pages are kept: the first quad, the settled rectangle,
// the end of the rotozoomer, and state 8's last drawn and undrawn frames.
constexpr std::array<int, 6> keptPages{1, 386, 1379, 1465, 1466, 1467};

struct Bounds {
    int minX, maxX, minY, maxY;
    bool operator==(const Bounds&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "x " << b.minX << ".." << b.maxX << ", y " << b.minY << ".." << b.maxY;
}
// The smallest box around the projected corners of one page slot's entry.
Bounds cornerBounds(const kit::ProjectedQuad& q, size_t entry) {
    Bounds b{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
    for (const kit::ProjectedCorner& c : q.corner) {
        b.minX = std::min<int>(b.minX, c.x[entry]);
        b.maxX = std::max<int>(b.maxX, c.x[entry]);
        b.minY = std::min<int>(b.minY, c.y[entry]);
        b.maxY = std::max<int>(b.maxY, c.y[entry]);
    }
    return b;
}

struct FrameFacts {
    Dac dac{};
    uint16_t latchedStart = 0;
    uint16_t state = 0;
    int16_t distance = 0;
    uint16_t angleA = 0, angleB = 0, angleC = 0;
    std::array<int16_t, 4> vertexX{};
    uint16_t pageToggle = 0;
    uint16_t drawOffset = 0;
    uint16_t fadeCount = 0;
    uint16_t sceneFrame = 0;
    uint16_t quadHidden = 0;
    uint16_t edgePoints = 0;  // the walk of the last quad drawn, either page slot
    kit::ProjectedQuad projected{};
    kit::Palette firstPhasePalette{};
    uint8_t lastDrawnCentre = 0;  // pixel (160, 100) of the page the frame drew
    bool black = false;           // every dot of the frame
    int height = 0;
    std::array<PageImage, 2> pages;  // A and B, for the frames kept
};

class FirstPhaseRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        machine_ = std::make_unique<pc::Machine>();
        pc::runProgram(*machine_, "picshow", &picshow::runPictureShow);
        base_ = machine_->retracesBegun();
        records_ = std::make_unique<VectorRecords>();
        pc::ProbeSink probe([](const pc::Machine& m, const pc::Frame& f) { look(m, f); });
        machine_->setSink(&probe);
        try {
            pc::runProgram(*machine_, "vectors",
                           [](pc::Machine& m) { runVectorProgram(m, *records_); });
        } catch (const pc::StopRun&) {
            // The second phase is not watched here.
        }
        machine_->setSink(nullptr);
        handOverPaletteAtEnd_ = records_->handOverPalette;
    }
    static void TearDownTestSuite() {
        machine_.reset();
        records_.reset();
        facts_.clear();
    }

    static void look(const pc::Machine& m, const pc::Frame& f) {
        const int k = static_cast<int>(m.retracesBegun() - base_);
        if (k > startUpRetraces + firstPhaseFrames + 1) {
            throw pc::StopRun{};
        }
        const VectorRecords& r = *records_;
        FrameFacts facts;
        facts.dac = m.dac();
        facts.latchedStart = m.latchedStartAddress();
        facts.state = r.firstPhaseState;
        facts.distance = r.quad.quadDistance;
        facts.angleA = r.quad.quadMotion.angleA;
        facts.angleB = r.quad.quadMotion.angleB;
        facts.angleC = r.quad.quadMotion.angleC;
        for (size_t i = 0; i < 4; ++i) {
            facts.vertexX[i] = r.quad.quadVertices[i].x;
        }
        facts.pageToggle = r.quad.pages.pageToggle;
        facts.drawOffset = r.quad.pages.drawOffset;
        facts.fadeCount = r.fadeCount;
        facts.sceneFrame = r.sceneFrame;
        facts.quadHidden = r.quad.quadHidden;
        if (r.quad.quadHidden == 0) {
            facts.edgePoints = edgePointsWalked(r.quad);
        }
        facts.projected = r.quad.projectedQuad;
        facts.firstPhasePalette = r.firstPhasePalette;
        const size_t bytes = static_cast<size_t>(f.width) * static_cast<size_t>(f.height) * 3;
        facts.black = std::all_of(f.rgb, f.rgb + bytes, [](uint8_t v) { return v == 0; });
        facts.height = f.height;
        const int frame = k - startUpRetraces;
        const uint16_t drawn = frame % 2 == 1 ? kit::kitPageB : kit::kitPageA;
        facts.lastDrawnCentre = test::unchainedPixel(m, drawn, 160, 100);
        if (std::find(keptPages.begin(), keptPages.end(), frame) != keptPages.end()) {
            facts.pages = {test::copyPage(m, kit::kitPageA), test::copyPage(m, kit::kitPageB)};
        }
        if (k == dimmingChecked) {
            dimmedPictureMismatches_ = countPictureMismatches(m, f);
        }
        facts_[k] = std::move(facts);
    }

    // The plot empties the list, so walk the corners each slot keeps again on
    // a copy: the most points either page's last quad recorded.
    static uint16_t edgePointsWalked(const kit::KitQuad& drawn) {
        uint16_t most = 0;
        for (const uint16_t slot : {uint16_t{0}, kit::kitPageSlotB}) {
            auto copy = std::make_unique<kit::KitQuad>(drawn);
            copy->edgePointList.length = 0;
            const size_t e = kit::cornerEntry(slot);
            const auto& c = copy->projectedQuad.corner;
            for (size_t k = 0; k < 4; ++k) {
                const size_t next = (k + 1) % 4;
                kit::scanEdge(*copy, c[k].x[e], c[k].y[e], c[next].x[e], c[next].y[e]);
            }
            most = std::max<uint16_t>(most, copy->edgePointList.length / 4);
        }
        return most;
    }

    // The picture show's 320x400 picture through the DAC, dot by dot.
    static int countPictureMismatches(const pc::Machine& m, const pc::Frame& f) {
        int mismatches = 0;
        const uint16_t start = m.latchedStartAddress();
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 320; ++x) {
                const uint8_t colour =
                    m.planeByte(x & 3, static_cast<uint16_t>(start + 80 * y + x / 4));
                const Rgb expected = test::shownColour(m.dac(), colour);
                mismatches += test::frameDot(f, 2 * x, y) != expected ? 1 : 0;
            }
        }
        return mismatches;
    }

    static const FrameFacts& retraces(int k) { return facts_.at(k); }
    static const FrameFacts& afterFrame(int i) { return facts_.at(startUpRetraces + i); }

    static constexpr int dimmingChecked = 41;  // after 20 dimming steps

    static inline std::unique_ptr<pc::Machine> machine_;
    static inline std::unique_ptr<VectorRecords> records_;
    static inline uint64_t base_ = 0;
    static inline std::map<int, FrameFacts> facts_;
    static inline int dimmedPictureMismatches_ = -1;
    static inline kit::Palette handOverPaletteAtEnd_{};
};

TEST_F(FirstPhaseRun, DimsTheHandOverPaletteOneStepEveryTwoRetraces) {
    // Step s is uploaded after retrace 2s: with k retraces begun, k / 2 steps.
    // The 40th step is uploaded straight before the mode switch.
    for (int k = 0; k <= 79; ++k) {
        ASSERT_EQ(retraces(k).dac, test::dimmed(picshow::HandOverPalette, k / 2)) << k;
        ASSERT_EQ(retraces(k).height, 400) << k;  // the picture show's layout stays
        ASSERT_FALSE(retraces(k).black) << k;
    }
    EXPECT_EQ(dimmedPictureMismatches_, 0);
    EXPECT_EQ(handOverPaletteAtEnd_, test::dimmed(picshow::HandOverPalette, 40));
    // White ends at 23: still lit when the mode switch blanks the screen.
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(handOverPaletteAtEnd_[254 * 3 + c], 23);
    }
}

TEST_F(FirstPhaseRun, SwitchesModeAndUploadsFirstPhasePaletteBetweenTwoRetraces) {
    const kit::Palette firstPhase = firstPhasePaletteAtLoad();
    EXPECT_EQ(retraces(81).dac, firstPhase);
    EXPECT_EQ(retraces(81).latchedStart, kit::kitPageA);
    // Cyan page, purple, white outline; everything else black.
    EXPECT_EQ(test::shownColour(firstPhase, 1), (Rgb{0, 81, 81}));
    EXPECT_EQ(test::shownColour(firstPhase, 2), (Rgb{81, 0, 81}));
    EXPECT_EQ(test::shownColour(firstPhase, 3), (Rgb{255, 255, 255}));
    EXPECT_EQ(std::count(firstPhase.begin(), firstPhase.end(), 0), 768 - 7);
}

TEST_F(FirstPhaseRun, FirstFrameDrawsTheQuadAtDistance465IntoPageB) {
    const FrameFacts& first = afterFrame(1);
    EXPECT_EQ(first.distance, 465);
    EXPECT_EQ(first.quadHidden, 0);
    EXPECT_EQ(first.drawOffset, kit::kitPageA);  // frame 2's flip has happened
    // Depth 256 + 465 = 721: the corners, at x * 256 / 721 and y * 256 / 721
    // from the centre, lie beyond every edge, so page B is the quad's black.
    EXPECT_EQ(cornerBounds(first.projected, 1), (Bounds{-18, 338, -209, 419}));
    const PageImage& b = first.pages[1];
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](uint8_t c) { return c == 0; }));
    // Frame 1 shows page A, black from the mode switch; frame 2 page B.
    const PageImage& a = first.pages[0];
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](uint8_t c) { return c == 0; }));
    EXPECT_EQ(afterFrame(1).latchedStart, kit::kitPageA);
    EXPECT_EQ(afterFrame(2).latchedStart, kit::kitPageB);
    EXPECT_EQ(afterFrame(3).latchedStart, kit::kitPageA);
    // The quad shrinks into view: by frame 7 the page's cyan shows round it.
    EXPECT_FALSE(afterFrame(7).black);
}

TEST_F(FirstPhaseRun, StatesRunInOrderForTheirFrameCounts) {
    // The state a frame runs in is the state the frame before it left.
    constexpr std::array<int, 11> frames{237, 59, 88, 1, 1, 64, 865, 64, 88, 1, 1};
    std::array<int, 12> counted{};
    for (int i = 1; i <= firstPhaseFrames; ++i) {
        const uint16_t state = afterFrame(i - 1).state;
        ASSERT_LT(state, 11) << "frame " << i;
        if (i < firstPhaseFrames) {
            const int step = afterFrame(i).state - state;
            ASSERT_TRUE(step == 0 || step == 1) << "frame " << i;
        }
        ++counted[state];
    }
    for (size_t s = 0; s < frames.size(); ++s) {
        EXPECT_EQ(counted[s], frames[s]) << "state " << s;
    }
    EXPECT_EQ(counted[11], 0);
}

TEST_F(FirstPhaseRun, WorkedTableOfStateEnds) {
    struct End {
        int frame;
        uint16_t nextState;
        int16_t distance;
        uint16_t angleB;
    };
    constexpr std::array<End, 4> ends{{
        {237, 1, 4005, 474},
        {296, 2, 3297, 592},
        {384, 3, 2241, 768},
        {1467, 9, 481, 416},
    }};
    for (const End& e : ends) {
        SCOPED_TRACE(e.frame);
        EXPECT_EQ(afterFrame(e.frame - 1).state, e.nextState - 1);
        EXPECT_EQ(afterFrame(e.frame).state, e.nextState);
        EXPECT_EQ(afterFrame(e.frame).distance, e.distance);
        EXPECT_EQ(afterFrame(e.frame).angleB, e.angleB);
    }
    EXPECT_EQ(afterFrame(296).vertexX, (std::array<int16_t, 4>{-795, 795, -795, 795}));
    EXPECT_EQ(afterFrame(295).vertexX[3], 790);
    // The quad only ever turns in the plane of the screen.
    for (int i = 0; i <= firstPhaseFrames - 1; ++i) {
        ASSERT_EQ(afterFrame(i).angleA, 0) << i;
        ASSERT_EQ(afterFrame(i).angleC, 0) << i;
    }
}

// Outline on x = 71, x = 252, y = 19 and y = 181; black inside; cyan around.
uint8_t settledRectangle(int x, int y) {
    const bool inside = x >= 72 && x <= 251 && y >= 20 && y <= 180;
    const bool onBox = x >= 71 && x <= 252 && y >= 19 && y <= 181;
    return inside ? 0 : onBox ? 3 : 1;
}
bool inRotozoomWindow(int x, int y) {
    return x >= 72 && x <= 251 && y >= 20 && y <= 180;
}

TEST_F(FirstPhaseRun, StatesThreeAndFourLeaveTheSettledRectangleOnBothPages) {
    // The rectangle of frame 384, drawn once more into each page by 385 and 386.
    // Frame 384 drew page A, the corners' first slot.
    EXPECT_EQ(cornerBounds(afterFrame(384).projected, 0), (Bounds{71, 252, 19, 181}));
    for (size_t page = 0; page < 2; ++page) {
        const PageImage& image = afterFrame(386).pages[page];
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                ASSERT_EQ(test::at(image, x, y), settledRectangle(x, y))
                    << "page " << page << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(FirstPhaseRun, RotozoomerWritesOnlyInsideTheFrame) {
    for (size_t page = 0; page < 2; ++page) {
        const PageImage& image = afterFrame(1379).pages[page];
        int lit = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (inRotozoomWindow(x, y)) {
                    lit += test::at(image, x, y) != 0 ? 1 : 0;
                } else {
                    ASSERT_EQ(test::at(image, x, y), settledRectangle(x, y))
                        << "page " << page << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(lit, 1000) << "page " << page;
    }
}

TEST_F(FirstPhaseRun, EveryRotozoomFrameShowsTexel100x100AtTheScreenCentre) {
    const uint8_t centre = RotozoomTexture[100 * 256 + 100];
    for (int i = 387; i <= 1379; ++i) {
        ASSERT_EQ(afterFrame(i).lastDrawnCentre, centre) << "frame " << i;
    }
    EXPECT_EQ(afterFrame(386).lastDrawnCentre, 0);  // the frame's black inside before
}

TEST_F(FirstPhaseRun, RotozoomFadesLeaveColoursZeroToThreeAlone) {
    const kit::Palette firstPhase = firstPhasePaletteAtLoad();
    // Frame 386 + k holds fade-in step k, frame 1315 + k fade-out step k.
    auto expectedAt = [&](int i) {
        kit::Palette p = firstPhase;
        for (size_t b = 12; b < p.size(); ++b) {
            const int target = RotozoomPalette[b];
            int value = 0;
            if (i >= 387 && i <= 1315) {
                value = std::min(i - 386, target);
            } else if (i >= 1316 && i <= 1379) {
                value = std::max(target - (i - 1315), 0);
            }
            p[b] = static_cast<uint8_t>(value);
        }
        return p;
    };
    // After frame i the DAC holds what frame i uploaded, the fade in the records.
    for (int i = 0; i <= 1467; ++i) {
        const kit::Palette expected = expectedAt(i);
        ASSERT_EQ(afterFrame(i).dac, expected) << "frame " << i;
        ASSERT_EQ(afterFrame(i).firstPhasePalette, expected) << "frame " << i;
    }
    EXPECT_EQ(afterFrame(449).fadeCount, 63);
    EXPECT_EQ(afterFrame(450).fadeCount, 64);
    EXPECT_EQ(afterFrame(449).dac, afterFrame(450).dac);  // the 64th step changes nothing
    EXPECT_EQ(afterFrame(1379).fadeCount, 0);
    EXPECT_EQ(afterFrame(1315).sceneFrame, 865);
    EXPECT_EQ(afterFrame(1379).sceneFrame, 0);
}

TEST_F(FirstPhaseRun, SpinBackGrowsPastTheScreenThenDrawsNothing) {
    // Frame 1466 (page A) is state 8's last drawn frame, at distance 501.
    EXPECT_EQ(afterFrame(1466).distance, 501);
    EXPECT_EQ(cornerBounds(afterFrame(1466).projected, 0), (Bounds{-229, 543, -301, 492}));
    // Past every edge: the quad's black covers the whole page.
    const PageImage& drawn = afterFrame(1466).pages[0];
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](uint8_t c) { return c == 0; }));
    // Frame 1467 (page B) hides the quad first and clears nothing: page B
    // keeps frame 1465's drawing, page A frame 1466's.
    EXPECT_EQ(afterFrame(1467).quadHidden, 1);
    EXPECT_EQ(afterFrame(1467).pages[1], afterFrame(1465).pages[1]);
    EXPECT_EQ(afterFrame(1467).pages[0], drawn);
}

TEST_F(FirstPhaseRun, HandsOverAfter1469FlipsWithPageToggleOne) {
    // Frame 1469, state 10's, has flipped when its retrace wait begins.
    int flips = 0;
    uint16_t toggle = 0;
    for (int k = startUpRetraces; k <= startUpRetraces + firstPhaseFrames - 1; ++k) {
        flips += retraces(k).pageToggle != toggle ? 1 : 0;
        toggle = retraces(k).pageToggle;
    }
    EXPECT_EQ(flips, firstPhaseFrames);
    const FrameFacts& handOver = afterFrame(firstPhaseFrames - 1);
    EXPECT_EQ(handOver.state, 10);
    EXPECT_EQ(handOver.pageToggle, 1);
    EXPECT_EQ(handOver.sceneFrame, 0);
    EXPECT_EQ(handOver.quadHidden, 1);
    // State 9 set up the falling blocks: mode 0Dh, its palette, all black.
    const kit::Palette24 blocks = fallingBlocksPaletteAtLoad();
    EXPECT_TRUE(std::equal(blocks.begin(), blocks.end(), handOver.dac.begin()));
    EXPECT_TRUE(handOver.black);
    for (size_t b = 12; b < handOver.firstPhasePalette.size(); ++b) {
        ASSERT_EQ(handOver.firstPhasePalette[b], 0) << b;
    }
}

// The kit's list holds 1000 points; the vector part's motions stay well
// below it, and a wrong corner or walk would show as a jump past the limit.
TEST_F(FirstPhaseRun, NoFrameRecordsMoreThan719EdgePoints) {
    uint16_t most = 0;
    int mostAt = 0;
    for (int i = 1; i <= firstPhaseFrames - 1; ++i) {
        if (afterFrame(i).edgePoints > most) {
            most = afterFrame(i).edgePoints;
            mostAt = i;
        }
    }
    // The largest frame reaches the bound exactly.
    EXPECT_EQ(most, 719) << "frame " << mostAt;
}

// The dimming on its own: any byte above 40 ends 40 lower, the rest at 0.
TEST(FirstPhaseStartUp, DimmingEndsEachByteFortyLowerOrAtZero) {
    pc::Machine m;
    auto r = std::make_unique<VectorRecords>();
    constexpr std::array<std::array<uint8_t, 2>, 6> beforeAndAfter{
        {{63, 23}, {41, 1}, {40, 0}, {39, 0}, {1, 0}, {0, 0}}};
    for (size_t i = 0; i < beforeAndAfter.size(); ++i) {
        r->handOverPalette[i] = beforeAndAfter[i][0];
    }
    runStartUp(m, *r);
    for (size_t i = 0; i < beforeAndAfter.size(); ++i) {
        EXPECT_EQ(r->handOverPalette[i], beforeAndAfter[i][1])
            << "from " << int{beforeAndAfter[i][0]};
    }
    EXPECT_EQ(m.retracesBegun(), static_cast<uint64_t>(startUpRetraces));
    EXPECT_EQ(m.dac(), firstPhasePaletteAtLoad());
}

// The vector part's copy is the picture show's palette, byte for byte.
TEST(FirstPhaseStartUp, HandOverCopyIsThePictureShowsPalette) {
    const auto r = std::make_unique<VectorRecords>();
    EXPECT_EQ(r->handOverPalette, picshow::HandOverPalette);
}

}  // namespace
}  // namespace vectors
