// The kit's whole frame loop: a tumbling black quad with a dotted outline,
// drawn into the back page and shown the frame after.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "kit/display.h"
#include "kit/palette.h"
#include "kit/quad.h"
#include "tests/kit/kit_test_support.h"
#include "tests/support/probe.h"

namespace {

using kit_test::Rgb;

constexpr uint8_t background = 129;
constexpr uint8_t outline = 130;
constexpr int loopFrames = 48;

kit::Palette quadPalette() {
    kit::Palette p{};
    const auto set = [&p](size_t entry, uint8_t r, uint8_t g, uint8_t b) {
        p[entry * 3] = r;
        p[entry * 3 + 1] = g;
        p[entry * 3 + 2] = b;
    };
    set(background, 36, 8, 40);
    set(outline, 63, 63, 63);
    return p;
}

// What a frame must show: the page at the latched start address, each pixel
// two dots wide and two lines high, through the DAC.
bool frameShowsPage(const pc::Machine& m, const pc::Frame& f, uint16_t page) {
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint8_t colour = kit_test::unchainedPixel(m, page, x / 2, y / 2);
            if (kit_test::framePixel(f, x, y) != kit_test::dacColour(m, colour)) {
                return false;
            }
        }
    }
    return true;
}

struct SeenFrame {
    uint64_t number;
    uint16_t start;
    bool wholePage;
    std::set<std::tuple<uint8_t, uint8_t, uint8_t>> colours;
    Rgb centre, corner;
};

TEST(QuadFrameLoop, ShowsTheTumblingQuadDrawnTheFrameBefore) {
    pc::Machine m;
    const kit::SineTable table;
    kit::KitQuad q;
    q.quadVertices = {{{-565, -565, 0, 0}, {555, -565, 0, 0}, {-565, 555, 0, 0}, {555, 555, 0, 0}}};
    q.quadMotion.stepA = 3;
    q.quadMotion.stepC = 1;
    q.quadMotion.stepB = 4;
    q.quadDistance = 1800;
    q.quadHidden = 0;
    q.backgroundColour = background;
    q.outlineColour = outline;

    std::vector<SeenFrame> seen;
    pc::ProbeSink probe([&](const pc::Machine& machine, const pc::Frame& f) {
        SeenFrame s{f.number,
                    machine.latchedStartAddress(),
                    frameShowsPage(machine, f, machine.latchedStartAddress()),
                    {},
                    {},
                    {}};
        for (size_t i = 0; i < size_t(f.width) * size_t(f.height) * 3; i += 3) {
            s.colours.emplace(f.rgb[i], f.rgb[i + 1], f.rgb[i + 2]);
        }
        s.centre = kit_test::framePixel(f, 320, 200);
        s.corner = kit_test::framePixel(f, 0, 0);
        seen.push_back(s);
        if (f.number == 4 || f.number == 20 || f.number == 40) {
            kit_test::saveFrameIfAsked(f, "kit_quad_frame_" + std::to_string(f.number));
        }
    });
    m.setSink(&probe);
    kit::setUnchainedMode(m);
    kit::uploadPalette(m, quadPalette());
    for (int i = 0; i < loopFrames; ++i) {
        kit::flipPages(m, q.pages, kit::kitPageA, kit::kitPageB, kit::kitPageSlotB);
        kit::waitVerticalRetrace(m);
        kit::buildRotationMatrix(q.quadMotion, table);
        kit::renderQuadFrame(m, q);
    }

    // Frame 1 changes from text mode to page A as the mode set left it;
    // frame 2 shows page A again (latched at the first flip), still black;
    // from frame 3 on each frame shows the page drawn during the frame before.
    ASSERT_GE(seen.size(), size_t{loopFrames});
    const Rgb black = kit_test::dacColour(m, 0);
    const Rgb purple = kit_test::dacColour(m, background);
    const Rgb white = kit_test::dacColour(m, outline);
    const std::set<std::tuple<uint8_t, uint8_t, uint8_t>> quadColours{
        {black.r, black.g, black.b}, {purple.r, purple.g, purple.b}, {white.r, white.g, white.b}};
    for (const SeenFrame& s : seen) {
        SCOPED_TRACE("frame " + std::to_string(s.number));
        if (s.number == 1) {
            continue;
        }
        EXPECT_TRUE(s.wholePage);
        if (s.number < 3) {
            EXPECT_EQ(s.start, kit::kitPageA);
            continue;
        }
        EXPECT_EQ(s.start, s.number % 2 == 1 ? kit::kitPageB : kit::kitPageA);
        EXPECT_EQ(s.colours, quadColours);
        EXPECT_EQ(s.centre, black);
        EXPECT_EQ(s.corner, purple);
    }
    EXPECT_EQ(q.quadMotion.angleA, 3 * loopFrames);
    EXPECT_EQ(q.quadMotion.angleB, 4 * loopFrames);
}

}  // namespace
