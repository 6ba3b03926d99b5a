// One whole run of the end scroller through the runner. Every frame is
// compared, pixel by pixel, with what the assets say it should show.
//
// The probe keys a frame by the retraces begun before it: the frame after
// retrace R shows what the program set up to that retrace. The set-up waits
// for retrace 1; assemble-in frame k for retrace 2 + k; scroller frame s for
// retraces 102 + 2s and 103 + 2s, after its flip; fade step j uploads after
// retrace 3557 + 2j.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "endscroll/end_scroller_flow.h"
#include "endscroll/records.h"
#include "platform/machine.h"
#include "platform/runner.h"
#include "screen_model.h"
#include "tests/support/program_run.h"
#include "tests/support/whole_run.h"

namespace endscroll {
namespace {

constexpr int totalRetraces = 3683;
constexpr int firstAssembleFrame = 2;  // retraces begun before assemble-in frame 0
constexpr int firstScrollerFrame = 102;
constexpr int firstFadeUpload = 3559;

using pctest::Rgb;

// What frame R shows: assemble-in frame k, or the page drawn by scroller
// frame n (-1: the page without text).
struct Expected {
    bool assemble = false;
    int index = -1;
    uint16_t start = 0;
};

Expected expectedAt(int r) {
    if (r < firstAssembleFrame) {
        // All black, like assemble-in frame 0; offset 0 until the set-up's retrace.
        return {true, 0, r == 0 ? uint16_t{0} : assembleShown};
    }
    if (r < firstScrollerFrame) {
        const int k = r - firstAssembleFrame;
        return {true, k, static_cast<uint16_t>(assembleShown - 40 * k)};
    }
    const int s = std::min((r - firstScrollerFrame) / 2, 1727);
    return {false, s - 1, s % 2 == 0 ? pageA : pageB};
}

// scrollerPalette after j fade steps; blackPalette24 before the upload.
kit::Palette24 expectedDac(int r) {
    kit::Palette24 p = scrollerPaletteAtLoad();
    if (r < 1) {
        p.fill(0);
    }
    const int j = r < firstFadeUpload ? 0 : std::min((r - 3557) / 2, 63);
    for (uint8_t& v : p) {
        v = static_cast<uint8_t>(std::max(0, v - j));
    }
    return p;
}

struct FrameFacts {
    kit::Palette24 dac{};
    uint16_t start = 0;
    int mismatches = 0;  // pixels off the expected picture
    int firstX = -1, firstY = -1;
    bool black = true;
    int textPixels = 0;  // pixels of colour 4 or more
};

class EndScrollerRun : public pctest::WholeRun<EndScrollRecords, FrameFacts> {
  protected:
    static void SetUpTestSuite() { runOnce<&runEndScrollerShow>("endscroll", &look); }

    static FrameFacts look(const pc::Machine& m, const pc::Frame& f) {
        const int r = static_cast<int>(m.retracesBegun());
        FrameFacts facts;
        std::copy_n(m.dac().begin(), facts.dac.size(), facts.dac.begin());
        facts.start = m.latchedStartAddress();
        const Expected e = expectedAt(r);
        for (int y = 0; y < test::screenHeight; ++y) {
            for (int x = 0; x < test::screenWidth; ++x) {
                const int colour = e.assemble ? test::assembleColour(e.index, x, y)
                                              : test::scrollerColour(e.index, x, y);
                facts.textPixels += colour >= 4 ? 1 : 0;
                const Rgb shown = pctest::screenPixel(f, x, y);
                facts.black = facts.black && shown == Rgb{0, 0, 0};
                if (shown != widened(m.dac(), colour)) {
                    if (facts.mismatches++ == 0) {
                        facts.firstX = x;
                        facts.firstY = y;
                    }
                }
            }
        }
        return facts;
    }
    // Colours 0 to 7 show DAC entries 0 to 7, colours 8 to 15 entries 16 to 23.
    static Rgb widened(const std::array<uint8_t, 768>& dac, int colour) {
        return pctest::entryRgb(dac, static_cast<size_t>(colour < 8 ? colour : colour + 8));
    }
    static const FrameFacts& at(int r) { return facts_.at(r); }
};

TEST_F(EndScrollerRun, EndsWithCodeZeroAfter3683Retraces) {
    EXPECT_EQ(result_.exitCode, 0);
    EXPECT_EQ(result_.retraces, static_cast<uint64_t>(totalRetraces));
    for (int r = 0; r <= totalRetraces; ++r) {
        ASSERT_EQ(facts_.count(r), 1u) << "no frame after " << r << " retraces";
    }
    EXPECT_EQ(records_->lineCount, 54);
    EXPECT_EQ(records_->textOffset, 1026);
    EXPECT_EQ(records_->scrollRow, 0);
    EXPECT_EQ(records_->bottomHalfOffset, 52000);
}

TEST_F(EndScrollerRun, EveryFrameShowsWhatTheAssetsSay) {
    for (int r = 0; r <= totalRetraces; ++r) {
        ASSERT_EQ(at(r).mismatches, 0) << "frame after " << r << " retraces, first at pixel "
                                       << at(r).firstX << "," << at(r).firstY;
        ASSERT_EQ(at(r).start, expectedAt(r).start) << "frame after " << r << " retraces";
    }
}

TEST_F(EndScrollerRun, SetUpAndTheFirstAssembleFrameAreBlack) {
    for (int r = 0; r <= firstAssembleFrame; ++r) {
        EXPECT_TRUE(at(r).black) << "frame after " << r << " retraces";
    }
    EXPECT_FALSE(at(firstAssembleFrame + 1).black);
}

TEST_F(EndScrollerRun, AssembleInFrame99LeavesATwoRowGap) {
    const int r = firstAssembleFrame + 99;
    EXPECT_EQ(at(r).start, 48040);
    // Rows 99 and 100 are the gap; every other row holds the picture.
    for (int x = 0; x < 320; ++x) {
        EXPECT_EQ(test::assembleColour(99, x, 99), 0);
        EXPECT_EQ(test::assembleColour(99, x, 100), 0);
        EXPECT_EQ(test::assembleColour(99, x, 98), test::backgroundColour(x, 99));
        EXPECT_EQ(test::assembleColour(99, x, 101), test::backgroundColour(x, 100));
    }
    EXPECT_EQ(at(r).mismatches, 0);
    // The scroller's first frame shows page A: the whole background, no text.
    EXPECT_EQ(at(firstScrollerFrame).start, pageA);
    EXPECT_EQ(at(firstScrollerFrame).textPixels, 0);
    EXPECT_EQ(at(firstScrollerFrame).mismatches, 0);
}

TEST_F(EndScrollerRun, TextEntersFromTheBottomAndHasLeftTheTopAtTheEnd) {
    // The title's line 7 reaches screen row 199 at scroller frame 25.
    int firstText = -1;
    for (int r = firstScrollerFrame; r < firstFadeUpload && firstText < 0; ++r) {
        firstText = at(r).textPixels > 0 ? r : -1;
    }
    EXPECT_GT(firstText, firstScrollerFrame + 2 * 26);
    EXPECT_LT(firstText, firstScrollerFrame + 2 * 40);
    EXPECT_GT(at(firstScrollerFrame + 2 * 800).textPixels, 0);
    for (int r = firstFadeUpload - 2; r <= totalRetraces; ++r) {
        ASSERT_EQ(at(r).textPixels, 0) << "frame after " << r << " retraces";
    }
}

TEST_F(EndScrollerRun, PaletteFadesFromScrollerPaletteToBlack) {
    for (int r = 0; r <= totalRetraces; ++r) {
        ASSERT_EQ(at(r).dac, expectedDac(r)) << "frame after " << r << " retraces";
    }
    // Entry 2's blue (20) reaches 0 after 20 steps and stays there.
    EXPECT_EQ(at(firstFadeUpload + 2 * 18).dac[2 * 3 + 2], 1);
    for (int r = firstFadeUpload + 2 * 19; r <= totalRetraces; ++r) {
        ASSERT_EQ(at(r).dac[2 * 3 + 2], 0) << r;
    }
    // The bare background's brightest value, 28, is gone after 28 fade steps.
    EXPECT_FALSE(at(3557 + 2 * 27).black);
    EXPECT_TRUE(at(3557 + 2 * 28).black);
    EXPECT_TRUE(at(totalRetraces).black);
}

TEST_F(EndScrollerRun, LastFrameDrewPageAWithLines53To60AndTheShownPageIsB) {
    // Frame 1727's page A is never shown; it holds the model's frame 1727.
    const pc::Machine& m = *machine_;
    EXPECT_EQ(m.latchedStartAddress(), pageB);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const auto offset = static_cast<uint16_t>(pageA + 40 * y + x / 8);
            int colour = 0;
            for (int plane = 0; plane < 4; ++plane) {
                colour |= (m.planeByte(plane, offset) >> (7 - x % 8) & 1) << plane;
            }
            ASSERT_EQ(colour, test::scrollerColour(1727, x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace endscroll
